#pragma once
// The country check by IP address: one GET to the geolocation address of the
// settings, whose JSON answer names the caller's country in "countryCode".
// The first successful answer is stored in the preference "exclude_country"
// (1: an excluded country, 2: not), which decides whether the attribution
// service starts. A failure (no address, no network, a bad answer) only logs
// and runs the callback; the check is tried again at the next start.
#include <array>
#include <functional>
#include <string>

#include "game/frame/base_singelton.h"

namespace engine {
class Node;
}

class IPUtils : public BaseSingelton<IPUtils> {
 public:
  static constexpr const char* EXCLUDE_COUNTRY = "exclude_country";
  static constexpr std::array<const char*, 10> EXCLUDED = {"BR", "IN", "ID", "TR", "MX", "PH", "VN", "EG", "AR", "TH"};
  // Start-up must never wait longer than this for the answer.
  static constexpr float TIMEOUT_SECONDS = 5;

  bool hasInitAttribution = false;  // the attribution service was started in this run

  // Sends the request; `callback` runs once when the check ends either way.
  // The answer is dropped (and the callback not run) if `owner` dies first.
  void GetWANIpStr(engine::Node* owner, std::function<void()> callback);
  // What an answer's body means: the stored value 1 or 2, or 0 when it names no country.
  static int classifyAnswer(const std::string& body, std::string* code = nullptr);

 private:
  friend class BaseSingelton<IPUtils>;
  IPUtils() = default;
};
