#pragma once
// One request of the cloud save to the project's server, below its base URL
// (server_address.h): sent only to an https or loopback address (a password
// or a token travels in it), with the token, when given, in the "token"
// header; its answer read from the envelope {"msg","code","data"} on a
// worker thread; failed when no answer came within 10 s of game time. The
// callback runs on the main thread, bound to its owner node (none after the
// owner died).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/node.h"

struct CloudAnswer {
  enum class Outcome {
    Ok,       // code 0: `data` holds the answer
    Refused,  // the server refused with `code` (CloudProtocol's codes)
    Failed,   // no usable answer: no server, no connection, the time-out, not the envelope
  };
  Outcome outcome = Outcome::Failed;
  int32_t code = 0;
  nlohmann::ordered_json data;
  std::string problem;  // for the log: the server's msg or what went wrong (never a secret)

  bool ok() const { return outcome == Outcome::Ok; }
  bool refused(int32_t c) const { return outcome == Outcome::Refused && code == c; }
};

class CloudRequests {
 public:
  static constexpr float TIME_LIMIT = 10;
  // A cloud answer is at most a player's node (1 MB) in its envelope.
  static constexpr size_t MAX_ANSWER_BYTES = 2 << 20;

  using Done = std::function<void(const CloudAnswer&)>;
  // `path` is below the base URL and may carry a query.
  static void get(engine::Node* owner, const std::string& path, const std::optional<std::string>& token, Done done);
  static void post(engine::Node* owner, std::string_view path, const nlohmann::ordered_json& body,
                   const std::optional<std::string>& token, Done done);
  // The envelope's reading of one answer (on the worker).
  static CloudAnswer readAnswer(long status, const std::string& body);
};
