#pragma once
// The team server's answers are read away from the frame: a worker checks an
// answer's size and nesting before anything parses it, then reads its
// envelope and what the caller reads from its "data", and the request's
// callback runs on the main thread once that is done. A hostile or broken
// server can then cost the game neither a long frame nor the memory of a
// huge tree, and a wrong answer never reaches a caller as a right one.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/MyTeam/protocol/team_json.h"

inline constexpr size_t MAX_TEAM_ANSWER_BYTES = 1 << 20;
inline constexpr int MAX_TEAM_ANSWER_NESTING = 64;

// What the caller reads from "data" (null when absent); throws
// MyTeam::JsonError when the answer does not hold it. Runs on the worker:
// touches only its argument.
using DataReader = std::function<std::any(const MyTeam::Json& data)>;

// What one operation takes for a good answer.
struct AnswerShape {
  DataReader read = nullptr;           // null: nothing is read, any "data" will do
  std::optional<int32_t> alsoSuccess = {};// a code besides 0 that counts as success
  bool needsSuccessMsg = false;        // "msg" must be "success" as well
};

// What the worker made of one answer.
struct TeamAnswerRead {
  enum class Outcome { Success, Unauthorized, Failure };
  Outcome outcome = Outcome::Failure;
  std::optional<MyTeam::reqdata> envelope;  // nothing when the body is no envelope
  std::any value;                           // what the shape read, on success
  std::string problem;                      // why it failed (for the log)
};

// Why `body` is refused before parsing (larger than MAX_TEAM_ANSWER_BYTES,
// arrays and objects nested deeper than MAX_TEAM_ANSWER_NESTING), or "".
std::string teamAnswerRefusal(std::string_view body);
// Success is an envelope with code 0 (or the shape's other code) whose
// "data" holds what the shape reads; code 401 asks for a new login.
TeamAnswerRead readTeamAnswer(const std::string& body, const AnswerShape& shape);
