/*
 * Asks a web address for the caller's country and stores whether it is on the excluded list.
 * GetWANIpStr() handles the request and its failures, and leaves the reading of the body to
 * classifyAnswer(), whose 0 means nothing may be stored.
 */
#include "game/services/ip_utils.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/core/prefs.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr const char* NETWORK_ERROR = "网络错误！";  // "network error"

// Capitals only: "GB" passes, while "gb" and "GBR" do not.
bool isCountryCode(const std::string& code) {
  return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
         std::isupper(static_cast<unsigned char>(code[1]));
}

}  // namespace

int IPUtils::classifyAnswer(const std::string& body, std::string* code) {
  // With exceptions turned off, a malformed body gives a discarded value, which is not an object
  // and so ends as 0.
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object()) return 0;
  auto it = json.find("countryCode");
  if (it == json.end() || !it->is_string()) return 0;
  const std::string country = it->get<std::string>();
  if (!isCountryCode(country)) return 0;
  // Written only for a valid code; on a 0 result the caller's string is unchanged.
  if (code) *code = country;
  const bool excluded = std::any_of(EXCLUDED.begin(), EXCLUDED.end(), [&](const char* c) { return country == c; });
  // "BR" gives 1 and "GB" gives 2.
  return excluded ? 1 : 2;
}

void IPUtils::GetWANIpStr(engine::Node* owner, std::function<void()> callback) {
  const std::string url = AppSettings::get(AppSettings::IP_COUNTRY_URL);
  if (url.empty()) {
    DebugMgr::LogError("country check: no address is set (\"" + std::string(AppSettings::IP_COUNTRY_URL) + "\")");
    DebugMgr::Log(NETWORK_ERROR);
    // Here the callback runs before this method returns, not later as with a sent request.
    if (callback) callback();
    return;
  }
  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = TIMEOUT_SECONDS;
  engine::Http::global().send(owner, std::move(request), [callback](const engine::HttpResponse& response) {
    // A reply that arrived with status 404 is a failure too.
    if (!response.ok || response.status < 200 || response.status >= 300) {
      DebugMgr::LogError("country check: " + (response.ok ? "HTTP " + std::to_string(response.status) : response.error));
      DebugMgr::Log(NETWORK_ERROR);
    } else {
      std::string code;
      const int verdict = classifyAnswer(response.body, &code);
      if (verdict == 0) {
        DebugMgr::LogError("country check: the answer names no country");
        DebugMgr::Log(NETWORK_ERROR);
      } else {
        DebugMgr::Log("contry code " + code);
        // Failures skip this, so an earlier stored verdict stays.
        engine::Prefs::global().setInt(EXCLUDE_COUNTRY, verdict);
        DebugMgr::Log(verdict == 1 ? "属于屏蔽国家！" : "属于正常国家！");  // excluded / normal country
      }
    }
    // Runs after the verdict is stored, so the callback can read it.
    if (callback) callback();
  });
}
