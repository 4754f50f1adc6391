/*
 * Loads a player's row into an Account, builds the public record from it and checks team
 * membership. The loaders share one column mapping; the team checks run no query, so they are only
 * as fresh as the Account passed in.
 */
#include "server/account.h"

#include "server/reply.h"
#include "server/time_text.h"
#include "server/wire_int.h"

namespace {

constexpr db::Sql SELECT_ACCOUNT{"account_select", "SELECT " ACCOUNT_COLUMNS " FROM users u WHERE u.id = $1"};

}  // namespace

// Cells are taken by position, so this order must match ACCOUNT_COLUMNS. With first = 2 the id
// comes from column 2 and the name from column 3.
Account readAccount(const db::Row& row, size_t first) {
  Account a;
  a.id = row.integer(first);
  a.name = row.text(first + 1);
  a.country = row.text(first + 2);
  a.isGoldenPass = row.integer(first + 3);
  a.level = row.integer(first + 4);
  a.helps = row.integer(first + 5);
  a.teamId = row.integer(first + 6);
  a.isLeader = row.integer(first + 7) != 0;
  a.joinedAt = row.integer(first + 8);
  a.leftTeamId = row.integer(first + 9);
  return a;
}

std::optional<Account> loadAccount(db::Connection& connection, int64_t userId) {
  db::Rows rows = connection.query(SELECT_ACCOUNT, {userId});
  if (rows.empty()) return std::nullopt;
  return readAccount(rows[0]);
}

Account reloadAccount(db::Connection& connection, int64_t userId) {
  auto account = loadAccount(connection, userId);
  // refuse must not return, since the next line dereferences the account.
  if (!account) refuse(code::UNAUTHORIZED, "unknown player");
  return *account;
}

MyTeam::UserInfo userInfoOf(const Account& a) {
  MyTeam::UserInfo info;
  info.country = a.country;
  info.id = wireInt(a.id);
  info.isGoldenPass = wireInt(a.isGoldenPass);
  info.isLeader = a.isLeader ? 1 : 0;
  info.teamId = wireInt(a.teamId);
  info.level = wireInt(a.level);
  info.joinTeamTime = a.teamId != 0 ? timeText(a.joinedAt) : "";
  info.name = a.name;
  info.helps = wireInt(a.helps);
  return info;
}

void requireMember(const Account& me, int64_t teamId) {
  // The test for 0 keeps a player without a team from matching a teamId of 0.
  if (me.teamId == 0 || me.teamId != teamId) refuse(code::FORBIDDEN, "only the team's members may do this");
}

int64_t postingTeam(const Account& me, int32_t bodyTeamId) {
  // For a member of team 7, a body naming 0 or 7 gives 7, and 8 is refused.
  if (bodyTeamId != 0) requireMember(me, bodyTeamId);
  if (me.teamId == 0) refuse(code::FORBIDDEN, "only the team's members may do this");
  return me.teamId;
}
