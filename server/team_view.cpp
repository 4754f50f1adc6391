/*
 * Turns rows selected with TEAM_COLUMNS into the protocol's team data, singly or as a JSON array.
 * Columns are read by position, so the macro in the header and the indexes 0 to 10 in readTeam
 * have to change together.
 */
#include "server/team_view.h"

#include "game/MyTeam/protocol/team_json.h"
#include "server/wire_int.h"

namespace {
constexpr db::Sql SELECT_TEAM{"team_select", "SELECT " TEAM_COLUMNS " FROM teams t WHERE t.id = $1"};
}  // namespace

MyTeam::TeamData readTeam(const db::Row& row) {
  MyTeam::TeamData team;
  team.id = wireInt(row.integer(0));
  team.activity = row.text(1);
  // Column 2 is member_count, so capacity carries the present number of members and not the
  // MAX_MEMBERS limit.
  team.capacity = wireInt(row.integer(2));
  team.country = row.text(3);
  team.image = row.text(4);
  team.requiredLevel = wireInt(row.integer(5));
  team.score = wireInt(row.integer(6));
  team.teamDescribe = row.text(7);
  team.teamName = row.text(8);
  team.teamType = row.text(9);
  team.totalUserHelps = wireInt(row.integer(10));
  return team;
}

std::optional<MyTeam::TeamData> loadTeam(db::Connection& connection, int64_t teamId) {
  db::Rows rows = connection.query(SELECT_TEAM, {teamId});
  if (rows.empty()) return std::nullopt;
  return readTeam(rows[0]);
}

MyTeam::Json teamsJson(const db::Rows& rows) {
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : rows) list.push_back(readTeam(row));
  return list;
}
