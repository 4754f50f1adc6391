// Joining, leaving and removing members. Every change takes the team's row
// first (by changing its member count), so changes to one team run one after
// the other, and the count decides the last free place.
#include "server/handlers.h"
#include "server/request_input.h"
#include "server/team_view.h"

namespace {

constexpr db::Sql TAKE_PLACE{"member_take_place",
                             "UPDATE teams SET member_count = member_count + 1 WHERE id = $1 AND member_count < $2 "
                             "AND team_type = 'Open' AND required_level <= $3"};
constexpr db::Sql TEAM_GATE{"member_team_gate",
                            "SELECT member_count, team_type, required_level FROM teams WHERE id = $1"};
constexpr db::Sql ENTER{"member_enter",
                        "UPDATE users SET team_id = $2, is_leader = 0, joined_at = $3, left_team_id = NULL "
                        "WHERE id = $1 AND team_id IS NULL"};
constexpr db::Sql FREE_PLACE{"member_free_place",
                             "UPDATE teams SET member_count = member_count - 1 WHERE id = $1 RETURNING member_count"};
constexpr db::Sql EXIT{"member_exit",
                       "UPDATE users SET team_id = NULL, is_leader = 0, joined_at = 0, left_team_id = $2 "
                       "WHERE id = $1 AND team_id = $2"};
constexpr db::Sql DROP_LIVES{"member_drop_lives", "DELETE FROM lives WHERE user_id = $1 AND team_id = $2"};
constexpr db::Sql DROP_TEAM{"member_drop_team", "DELETE FROM teams WHERE id = $1"};
// The longest-standing member leads next.
constexpr db::Sql PROMOTE{"member_promote",
                          "UPDATE users SET is_leader = 1 WHERE id = "
                          "(SELECT id FROM users WHERE team_id = $1 ORDER BY joined_at, id LIMIT 1)"};

// Another request changed this player's team between the first read and the
// team's lock: run the whole request again on what is there now.
[[noreturn]] void raced() { throw db::Error(db::Error::Kind::Transient, "membership changed meanwhile"); }

// Why a team refused a new member (it is gone, full, closed or above the level).
[[noreturn]] void refuseJoin(db::Connection& c, int64_t teamId, int64_t level) {
  db::Rows rows = c.query(TEAM_GATE, {teamId});
  if (rows.empty()) refuse(code::NOT_FOUND, "no such team");
  if (rows[0].integer(0) >= MAX_MEMBERS) refuse(code::CONFLICT, "the team is full");
  if (rows[0].text(1) != "Open") refuse(code::FORBIDDEN, "the team is closed");
  if (rows[0].integer(2) > level) refuse(code::FORBIDDEN, "the team needs a higher level");
  raced();
}

// Takes `userId` out of `teamId` (whose row the caller holds), with their lives requests there.
void removeMember(db::Connection& c, int64_t userId, int64_t teamId) {
  c.execute(EXIT, {userId, teamId});
  c.execute(DROP_LIVES, {userId, teamId});
}

// Takes the team's row; the member count after one leaves.
int64_t lockAndFreePlace(db::Connection& c, int64_t teamId) {
  db::Rows rows = c.query(FREE_PLACE, {teamId});
  if (rows.empty()) raced();
  return rows[0].integer(0);
}

}  // namespace

namespace handlers {

Reply joinTeam(Call& call) {
  auto body = bodyAs<MyTeam::JoinTeamInfo>(call.request);
  if (body.teamId < 1) refuse(code::BAD_REQUEST, "teamId must be a team's id");
  Account me = reloadAccount(call.db(), call.me.id);
  if (me.teamId != 0) refuse(code::CONFLICT, "already in a team");
  if (call.db().execute(TAKE_PLACE, {int64_t{body.teamId}, MAX_MEMBERS, me.level}) == 0)
    refuseJoin(call.db(), body.teamId, me.level);
  if (call.db().execute(ENTER, {me.id, int64_t{body.teamId}, call.now}) == 0) refuse(code::CONFLICT, "already in a team");
  return success(userInfoOf(reloadAccount(call.db(), me.id)));
}

Reply leaveTeam(Call& call) {
  Account me = reloadAccount(call.db(), call.me.id);
  if (me.teamId == 0) refuse(code::CONFLICT, "not in a team");
  int64_t remaining = lockAndFreePlace(call.db(), me.teamId);
  Account locked = reloadAccount(call.db(), me.id);
  if (locked.teamId != me.teamId) raced();
  removeMember(call.db(), me.id, me.teamId);
  if (remaining == 0) call.db().execute(DROP_TEAM, {me.teamId});
  else if (locked.isLeader) call.db().execute(PROMOTE, {me.teamId});
  return success();
}

Reply kickOut(Call& call) {
  auto body = bodyAs<MyTeam::KickOutUser>(call.request);
  Account me = reloadAccount(call.db(), call.me.id);
  if (me.teamId == 0 || !me.isLeader) refuse(code::FORBIDDEN, "only the team's leader may remove members");
  if (body.kickOutUserId == me.id) refuse(code::FORBIDDEN, "the leader cannot remove themself");
  lockAndFreePlace(call.db(), me.teamId);
  Account locked = reloadAccount(call.db(), me.id);
  if (locked.teamId != me.teamId || !locked.isLeader) raced();
  auto target = loadAccount(call.db(), body.kickOutUserId);
  if (!target || target->teamId != me.teamId) refuse(code::NOT_FOUND, "no such member in the team");
  removeMember(call.db(), target->id, me.teamId);
  return success();
}

}  // namespace handlers
