#pragma once
// The server's own record of a player, which every check reads (never the
// client's claims), and the public form it is shown in: the login identity
// never leaves the server, so every UserInfo carries an empty googleId.
#include <cstdint>
#include <optional>
#include <string>

#include "game/MyTeam/protocol/team_records.h"
#include "server/db/database.h"

// The columns readAccount expects, in its order, from users aliased "u".
#define ACCOUNT_COLUMNS                                                                                      \
  "u.id, u.name, u.country, u.is_golden_pass, u.level, u.helps, COALESCE(u.team_id, 0), u.is_leader, "       \
  "u.joined_at, COALESCE(u.left_team_id, 0)"
inline constexpr size_t ACCOUNT_COLUMN_COUNT = 10;

struct Account {
  int64_t id = 0;
  std::string name;
  std::string country;
  int64_t isGoldenPass = 0;
  int64_t level = 0;
  int64_t helps = 0;
  int64_t teamId = 0;  // 0: no team
  bool isLeader = false;
  int64_t joinedAt = 0;    // ms; 0 without a team
  int64_t leftTeamId = 0;  // the team last left or kicked from, until the next join
};

// Reads ACCOUNT_COLUMNS starting at column `first`.
Account readAccount(const db::Row& row, size_t first = 0);
// The player as they are now in the database (inside the caller's transaction).
std::optional<Account> loadAccount(db::Connection& connection, int64_t userId);
// Like loadAccount, for a player known to exist (the signed-in one).
Account reloadAccount(db::Connection& connection, int64_t userId);
MyTeam::UserInfo userInfoOf(const Account& account);
// Refuses (code 403) a player who is not a member of `teamId`.
void requireMember(const Account& me, int64_t teamId);
// The team a post of the player goes to: their own. A body naming another
// team (0 names none) and a player without a team are refused (code 403).
int64_t postingTeam(const Account& me, int32_t bodyTeamId);
