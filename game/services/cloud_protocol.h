#pragma once
// The cloud save's requests as the game and the server both speak them: the
// paths below the server's base URL (the team's "server_address"), the
// members of their bodies and answers, the tree's layout and the limits both
// sides hold a request to. Answers come in the team's envelope
// {"msg","code","data"}.
//
//   POST REGISTER, LOGIN  {"name","password"}        -> data {"id","token"}
//   POST LOGOUT           (the "token" header)       -> data null
//   GET  DATABASE?path=P                             -> data {"value","rev"}
//   POST DATABASE         {"path","value","rev"?}    -> data {"rev"}
//   POST REDEEM           {"code","claim"}           -> data {"code","reward"}
//
// A redemption takes one use of a code for the signed-in account; the same
// claim id sent again answers the same yes (an answer lost on the way costs
// no reward), and a refusal says why: NOT_FOUND "not found", CONFLICT "used"
// (this account has it) or "exhausted" (no uses left).
//
// A value replaces the subtree at its path (null deletes it). "rev" counts
// the writes of one player's node; a write naming a rev that moved meanwhile
// is refused with CONFLICT.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace CloudProtocol {

inline constexpr std::string_view PREFIX = "/cloud/";
inline constexpr std::string_view REGISTER = "/cloud/auth/register";
inline constexpr std::string_view LOGIN = "/cloud/auth/login";
inline constexpr std::string_view LOGOUT = "/cloud/auth/logout";
inline constexpr std::string_view DATABASE = "/cloud/db";
inline constexpr std::string_view REDEEM = "/cloud/codes/redeem";
inline constexpr const char* TOKEN_HEADER = "token";

inline constexpr const char* NAME = "name";
inline constexpr const char* PASSWORD = "password";
inline constexpr const char* ID = "id";
inline constexpr const char* TOKEN = "token";
inline constexpr const char* PATH = "path";
inline constexpr const char* VALUE = "value";
inline constexpr const char* REV = "rev";
inline constexpr const char* CODE = "code";
inline constexpr const char* CLAIM = "claim";
inline constexpr const char* REWARD = "reward";

// The redeem-code list as "ExchangeCode" renders it:
// {"exchange_code_list": [{"ids", "times", "reward": [{"type", "num"}]}]}.
inline constexpr const char* CODE_LIST = "exchange_code_list";
inline constexpr const char* IDS = "ids";
inline constexpr const char* TIMES = "times";
inline constexpr const char* TYPE = "type";
inline constexpr const char* NUM = "num";
inline constexpr std::string_view USED = "used";
inline constexpr std::string_view EXHAUSTED = "exhausted";

// The tree: each player's node "users/<id>" holds the three documents; the
// shared redeem-code list "ExchangeCode" is read by any signed-in player and
// written by no client.
inline constexpr std::string_view USERS = "users";
inline constexpr std::string_view EXCHANGE_CODE = "ExchangeCode";
inline constexpr const char* GAME_DATA = "gameData";
inline constexpr const char* TIME_INFO = "timeInfo";
inline constexpr const char* PASTER_DATA = "pasterData";

// The envelope's codes.
inline constexpr int32_t OK = 0;
inline constexpr int32_t BAD_REQUEST = 400;
inline constexpr int32_t UNAUTHORIZED = 401;  // no, an unknown, expired or revoked token; a wrong name or password
inline constexpr int32_t FORBIDDEN = 403;     // a path the player may not read or write
inline constexpr int32_t NOT_FOUND = 404;     // no such redeem code
inline constexpr int32_t CONFLICT = 409;      // a taken name; a write whose rev moved; a code used or exhausted
inline constexpr int32_t TOO_LARGE = 413;
inline constexpr int32_t TOO_MANY = 429;      // too many wrong passwords for a name

inline constexpr size_t NAME_SHORTEST = 3;
inline constexpr size_t NAME_LONGEST = 24;
inline constexpr size_t PASSWORD_MIN_BYTES = 8;
inline constexpr size_t PASSWORD_MAX_BYTES = 128;
inline constexpr size_t SEGMENT_MAX = 64;
inline constexpr size_t VALUE_MAX_BYTES = 256 * 1024;
inline constexpr size_t TREE_MAX_BYTES = 1024 * 1024;
// Of a value, and of a player's node with the path a value is written at.
inline constexpr size_t MAX_DEPTH = 32;
// Wrong passwords of one name within the window, after which it is refused until the window passes.
inline constexpr int32_t LOGIN_FAILURES = 5;
inline constexpr int64_t LOGIN_FAILURE_WINDOW_MS = 15 * 60 * 1000;
// A code is compared byte for byte (case and spaces matter).
inline constexpr size_t CODE_MAX_BYTES = 64;
// A reward item: type 1 coins, 2 lives, 3 wild, 4 undo, 5 +5 cards (the reward kind type - 1).
inline constexpr int32_t REWARD_TYPE_FIRST = 1;
inline constexpr int32_t REWARD_TYPE_LAST = 5;
inline constexpr int32_t REWARD_NUM_MAX = 1'000'000;
inline constexpr size_t REWARD_ITEMS_MAX = 16;

// 3 to 24 of A-Z, a-z, 0-9, "_", "." and "-"; names are unique ignoring case.
inline bool validName(std::string_view name) {
  if (name.size() < NAME_SHORTEST || name.size() > NAME_LONGEST) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
          c == '-'))
      return false;
  return true;
}

inline bool validPassword(std::string_view password) {
  return password.size() >= PASSWORD_MIN_BYTES && password.size() <= PASSWORD_MAX_BYTES;
}

// One segment of a tree path: 1 to 64 of A-Z, a-z, 0-9, "_" and "-".
inline bool validSegment(std::string_view segment) {
  if (segment.empty() || segment.size() > SEGMENT_MAX) return false;
  for (char c : segment)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// A claim id: 1 to 64 of the segment's characters (the game makes 32 hex digits).
inline bool validClaimId(std::string_view claim) { return validSegment(claim); }

inline std::string userPath(std::string_view userId) { return std::string(USERS) + "/" + std::string(userId); }

}  // namespace CloudProtocol
