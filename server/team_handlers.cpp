// Teams: the public lists and info, creation and the leader's changes, the member list.
#include <random>

#include "server/handlers.h"
#include "server/page.h"
#include "server/request_input.h"
#include "server/team_view.h"
#include "server/text_rules.h"

namespace {

constexpr size_t MIN_TEAM_NAME = 3;
constexpr size_t MAX_TEAM_NAME = 24;
constexpr size_t MAX_DESCRIPTION = 120;
constexpr size_t MAX_IMAGE = 64;
constexpr size_t MAX_SHORT_TEXT = 32;  // country, activity
constexpr int64_t LEVEL_STEP = 50;
constexpr int64_t MAX_REQUIRED_LEVEL = 2400;
constexpr int64_t RANDOM_TEAMS = 20;

// Larger teams come first, and the id settles ties so that equal teams keep one order from page to
// page. The WHERE clause has to stay the same as in SEARCH_COUNT, or the total would not fit the
// list.
constexpr db::Sql SEARCH{"team_search", "SELECT " TEAM_COLUMNS
                                        " FROM teams t WHERE t.name_key LIKE $1 ESCAPE '\\' "
                                        "ORDER BY t.member_count DESC, t.id LIMIT $2 OFFSET $3"};
constexpr db::Sql SEARCH_COUNT{"team_search_count", "SELECT COUNT(*) FROM teams WHERE name_key LIKE $1 ESCAPE '\\'"};
// MAX over an empty table is NULL; COALESCE turns it into 0, which randomTeams tests for.
constexpr db::Sql LAST_TEAM_ID{"team_last_id", "SELECT COALESCE(MAX(id), 0) FROM teams"};
constexpr db::Sql OPEN_PLACES_FROM{"team_places_from", "SELECT " TEAM_COLUMNS
                                                       " FROM teams t WHERE t.member_count < $1 AND t.id >= $2 "
                                                       "ORDER BY t.id LIMIT $3"};
constexpr db::Sql OPEN_PLACES_BEFORE{"team_places_before", "SELECT " TEAM_COLUMNS
                                                           " FROM teams t WHERE t.member_count < $1 AND t.id < $2 "
                                                           "ORDER BY t.id LIMIT $3"};
// Takes the player's row first: a player in a team (or creating one right now) cannot make another.
constexpr db::Sql CLAIM_LEAD{"team_claim_lead",
                             "UPDATE users SET is_leader = 1, joined_at = $2, left_team_id = NULL "
                             "WHERE id = $1 AND team_id IS NULL"};
constexpr db::Sql INSERT_TEAM{"team_insert",
                              "INSERT INTO teams (name, name_key, description, image, team_type, required_level, "
                              "country, activity, member_count, created_at) "
                              "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, 1, $9) RETURNING id"};
constexpr db::Sql SET_TEAM{"team_set_member", "UPDATE users SET team_id = $2 WHERE id = $1"};
// The name is not among the columns set, so a leader's change leaves name and name_key as they
// were at creation.
constexpr db::Sql UPDATE_TEAM{"team_update",
                              "UPDATE teams SET activity = $2, country = $3, image = $4, required_level = $5, "
                              "description = $6, team_type = $7 WHERE id = $1"};
// Ranked by level, then helps, then the longest-standing first.
constexpr db::Sql MEMBERS{"team_members", "SELECT " ACCOUNT_COLUMNS
                                          " FROM users u WHERE u.team_id = $1 "
                                          "ORDER BY u.level DESC, u.helps DESC, u.joined_at, u.id LIMIT $2 OFFSET $3"};
// Counts the users themselves and not teams.member_count, so the total agrees with the rows
// MEMBERS pages through.
constexpr db::Sql MEMBER_COUNT{"team_member_count", "SELECT COUNT(*) FROM users WHERE team_id = $1"};

// The fields a creator or leader sets, checked.
struct TeamSettings {
  std::string activity, country, image, description, type;
  int64_t requiredLevel = 0;
};

// Shared by creation and update so that both keep the same rules. Both handlers call it before
// their first database statement, so bad settings are refused before anything is written.
TeamSettings checkedSettings(const std::string& activity, const std::string& country, const std::string& image,
                             int32_t requiredLevel, const std::string& description, const std::string& type) {
  TeamSettings s;
  s.activity = checkedText(activity, "activity", 0, MAX_SHORT_TEXT, true);
  s.country = checkedText(country, "country", 0, MAX_SHORT_TEXT, true);
  s.image = checkedText(image, "image", 0, MAX_IMAGE, true);
  s.description = checkedText(description, "teamDescribe", 0, MAX_DESCRIPTION, false, true);
  if (type != "Open" && type != "Close") refuse(code::BAD_REQUEST, "teamType must be \"Open\" or \"Close\"");
  s.type = type;
  // 0, 50 and 2400 pass, while 75 leaves a remainder of 25 and is refused. The test for negatives
  // is needed because -50 % 50 is 0 too. The message spells the numbers out, so it has to change
  // along with the constants.
  if (requiredLevel < 0 || requiredLevel > MAX_REQUIRED_LEVEL || requiredLevel % LEVEL_STEP != 0)
    refuse(code::BAD_REQUEST, "requiredLevel must be a multiple of 50 from 0 to 2400");
  s.requiredLevel = requiredLevel;
  return s;
}

// A LIKE pattern that finds `keyword` anywhere, its own % and _ taken literally.
std::string containsPattern(const std::string& keyword) {
  std::string pattern = "%";
  // Folded with the same function that createTeam uses for name_key, so both sides of the
  // comparison match.
  for (char c : foldCase(keyword)) {
    // The backslash is escaped as well, being the escape character the SQL names. The keyword
    // "a_b" becomes "%a\_b%", and an empty one becomes "%%", which matches every name.
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

namespace handlers {

Reply teamList(Call& call) {
  std::string keyword = queryText(call.request, "keyWord", MAX_TEAM_NAME);
  Page page = pageOf(call.request);
  std::string pattern = containsPattern(keyword);
  db::Rows rows = call.db().query(SEARCH, {pattern, page.limit, page.offset});
  int64_t total = call.db().query(SEARCH_COUNT, {pattern}).at(0).integer(0);
  return success(pageJson(page, total, teamsJson(rows)));
}

// Up to 20 teams with a free place, starting at a random one.
Reply randomTeams(Call& call) {
  // One generator per thread, seeded on that thread's first call, so requests running side by side
  // share no state and need no lock.
  thread_local std::mt19937_64 random{std::random_device{}()};
  int64_t last = call.db().query(LAST_TEAM_ID, {}).at(0).integer(0);
  // The distribution requires its lower bound not to exceed the upper one, so an empty table,
  // where `last` is 0, starts at 1 instead. The chosen id need not exist, since the query takes
  // the ids from there upwards.
  int64_t start = last > 0 ? std::uniform_int_distribution<int64_t>(1, last)(random) : 1;
  db::Rows rows = call.db().query(OPEN_PLACES_FROM, {MAX_MEMBERS, start, RANDOM_TEAMS});
  // Wraps round to the lowest ids when too few teams follow the start. If 6 are found from id 95
  // up, at most 14 more are read from below 95. One query takes ids from `start` on and the other
  // those before it, so no team is selected by both.
  if (static_cast<int64_t>(rows.size()) < RANDOM_TEAMS) {
    int64_t more = RANDOM_TEAMS - static_cast<int64_t>(rows.size());
    for (db::Row& row : call.db().query(OPEN_PLACES_BEFORE, {MAX_MEMBERS, start, more})) rows.push_back(row);
  }
  return success(teamsJson(rows));
}

// Null data tells the client it is no longer in the team: the team is gone,
// or it is the one the player left (or was removed from) last.
Reply teamInfo(Call& call) {
  int64_t teamId = call.ids.at(0);
  // The second test lets a current member see the team even while leftTeamId still names it.
  if (call.me.leftTeamId == teamId && call.me.teamId != teamId) return success();
  auto team = loadTeam(call.db(), teamId);
  if (!team) return success();
  return success(*team);
}

Reply createTeam(Call& call) {
  auto body = bodyAs<MyTeam::TeamData>(call.request);
  std::string name = checkedText(body.teamName, "teamName", MIN_TEAM_NAME, MAX_TEAM_NAME, true);
  TeamSettings s = checkedSettings(body.activity, body.country, body.image, body.requiredLevel, body.teamDescribe,
                                   body.teamType);
  // Zero changed rows means the condition on team_id failed, so the player already has a team. The
  // claim comes before the insert so that no team is made for such a player.
  if (call.db().execute(CLAIM_LEAD, {call.me.id, call.now}) == 0) refuse(code::CONFLICT, "already in a team");
  int64_t teamId = 0;
  try {
    teamId = call.db()
                 .query(INSERT_TEAM, {name, foldCase(name), s.description, s.image, s.type, s.requiredLevel,
                                      s.country, s.activity, call.now})
                 .at(0)
                 .integer(0);
  } catch (const db::Error& e) {
    // The database's own uniqueness rule decides, without a lookup beforehand, so two creations at
    // the same moment cannot both slip past a check. Other errors travel on unchanged.
    if (e.kind == db::Error::Kind::Unique) refuse(code::CONFLICT, "a team of that name exists");
    throw;
  }
  // The team's id exists only after the insert, so the creator's row is linked in this second
  // update. INSERT_TEAM has already counted the creator by starting member_count at 1.
  call.db().execute(SET_TEAM, {call.me.id, teamId});
  // Read back from the database, so the reply shows the team as stored.
  return success(*loadTeam(call.db(), teamId));
}

Reply updateTeam(Call& call) {
  int64_t teamId = call.ids.at(0);
  auto body = bodyAs<MyTeam::UpdateTeamInfo>(call.request);
  TeamSettings s = checkedSettings(body.activity, body.country, body.image, body.requiredLevel, body.teamDescribe,
                                   body.teamType);
  // Loaded afresh and not taken from call.me, so the check below judges the player's row as it
  // stands now.
  Account me = reloadAccount(call.db(), call.me.id);
  // Both tests are needed: isLeader does not say of which team, so the leader of another team is
  // stopped by the id.
  if (me.teamId != teamId || !me.isLeader) refuse(code::FORBIDDEN, "only the team's leader may change it");
  // The values are bound by position, in an order unlike INSERT_TEAM's. Most of them are text, so
  // two swapped ones would be stored without an error.
  call.db().execute(UPDATE_TEAM, {teamId, s.activity, s.country, s.image, s.requiredLevel, s.description, s.type});
  return success(*loadTeam(call.db(), teamId));
}

// Any signed-in player sees a team's members (names, levels, helps), as the
// team's info popup shows them to players choosing a team to join.
Reply teamMembers(Call& call) {
  // An id that belongs to no team is not refused; it gives an empty list and a total of 0.
  int64_t teamId = queryId(call.request, "teamId");
  Page page = pageOf(call.request);
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : call.db().query(MEMBERS, {teamId, page.limit, page.offset}))
    list.push_back(userInfoOf(readAccount(row)));
  // COUNT(*) returns one row even when nobody matches, so at(0) has a row to read.
  return success(pageJson(page, call.db().query(MEMBER_COUNT, {teamId}).at(0).integer(0), std::move(list)));
}

}  // namespace handlers
