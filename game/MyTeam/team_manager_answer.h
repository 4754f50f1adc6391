#pragma once
// The team server's answers are read away from the frame: a worker checks an
// answer's size and nesting before anything parses it, then reads its
// envelope, and the request's callback runs on the main thread once that is
// done. A hostile or broken server can then cost the game neither a long
// frame nor the memory of a huge tree.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/MyTeam/protocol/team_records.h"

inline constexpr size_t MAX_TEAM_ANSWER_BYTES = 1 << 20;
inline constexpr int MAX_TEAM_ANSWER_NESTING = 64;

// What the worker made of one answer.
struct TeamAnswerRead {
  std::string refusal;  // why the answer is not read at all, "" when it is
  std::optional<MyTeam::reqdata> envelope;      // nothing when the body is no envelope
  std::optional<MyTeam::TokenResponse> login;   // the same body as a login answer
  std::string problem;  // why it is no envelope (for the log)
};

// Why `body` is refused before parsing (larger than MAX_TEAM_ANSWER_BYTES,
// arrays and objects nested deeper than MAX_TEAM_ANSWER_NESTING), or "".
std::string teamAnswerRefusal(std::string_view body);
// Runs on a worker thread: touches nothing but its argument.
TeamAnswerRead readTeamAnswer(const std::string& body);
