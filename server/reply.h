#pragma once
// What an operation answers: the envelope {"msg", "code", "data"}, always
// with HTTP 200, because the client reads outcomes only from a 200 answer.
// A refusal is thrown from anywhere inside an operation, which rolls its
// transaction back, and becomes the envelope with its code and message.
#include <cstdint>
#include <exception>
#include <string>

#include "game/MyTeam/protocol/team_json.h"

namespace code {
inline constexpr int32_t OK = 0;
inline constexpr int32_t BAD_REQUEST = 400;       // malformed body, parameter or text
inline constexpr int32_t UNAUTHORIZED = 401;      // missing, unknown or expired token: log in again
inline constexpr int32_t FORBIDDEN = 403;         // not a member, not the leader, level too low, closed team
inline constexpr int32_t NOT_FOUND = 404;         // no such team, user or request
inline constexpr int32_t CONFLICT = 409;          // taken name, full team, already in a team; a cloud write whose rev moved
inline constexpr int32_t TOO_LARGE = 413;         // a cloud value or node over its size
inline constexpr int32_t TOO_MANY = 429;          // a rate limit
inline constexpr int32_t HELP_NOT_COUNTED = 500;  // every refused help, as the client expects
inline constexpr int32_t UNAVAILABLE = 503;       // the database could not serve the request
}  // namespace code

struct Reply {
  int32_t code = code::OK;
  std::string msg = "success";
  MyTeam::Json data;  // null when the operation answers nothing
};

class Refusal : public std::exception {
 public:
  Refusal(int32_t code, std::string msg) : code(code), msg(std::move(msg)) {}
  const char* what() const noexcept override { return msg.c_str(); }
  int32_t code;
  std::string msg;
};

[[noreturn]] inline void refuse(int32_t code, std::string msg) { throw Refusal(code, std::move(msg)); }

inline Reply success(MyTeam::Json data = nullptr) { return Reply{code::OK, "success", std::move(data)}; }

std::string envelopeText(const Reply& reply);
