// Lives requests and the helps on them. A player asks at most once every
// four hours; a new request closes their older ones that are not full (a full
// one stays until its owner deletes it, as the owner's client does). Each
// teammate helps a request once; a request counts 3 helps at most, and a
// player 10 helps a day. Every refused help answers code 500, which is the
// only refusal the client's help button understands.
#include "server/handlers.h"
#include "server/page.h"
#include "server/request_input.h"
#include "server/time_text.h"
#include "server/wire_int.h"

namespace {

constexpr int64_t MAX_HELPS = 3;
constexpr int64_t HELPS_PER_DAY = 10;
constexpr int64_t REQUEST_INTERVAL_MS = 4LL * 3600 * 1000;
// The robot's rule: one help on a request that has waited this long without
// any, once per request. It keeps a team of one or two alive, and cannot be
// farmed: it adds at most one help to each request, which itself comes at
// most every four hours.
constexpr int64_t ROBOT_WAIT_MS = 30LL * 60 * 1000;

constexpr db::Sql LIVES_PAGE{"lives_page",
                             "SELECT l.id, l.team_id, l.user_id, l.created_at, u.name, u.is_golden_pass, l.help_count "
                             "FROM lives l JOIN users u ON u.id = l.user_id WHERE l.team_id = $1 "
                             "ORDER BY l.created_at DESC, l.id DESC LIMIT $2 OFFSET $3"};
constexpr db::Sql LIVES_COUNT{"lives_count", "SELECT COUNT(*) FROM lives WHERE team_id = $1"};
constexpr db::Sql STAMP_REQUEST{"lives_stamp",
                                "UPDATE users SET last_lives_at = $2 WHERE id = $1 AND team_id = $3 "
                                "AND last_lives_at <= $4"};
constexpr db::Sql CLOSE_OLDER{"lives_close_older", "DELETE FROM lives WHERE user_id = $1 AND help_count < $2"};
constexpr db::Sql INSERT_LIVES{"lives_insert",
                               "INSERT INTO lives (team_id, user_id, help_count, robot_helped, created_at) "
                               "VALUES ($1, $2, 0, 0, $3) RETURNING id"};
constexpr db::Sql LIVES_OWNER{"lives_owner", "SELECT team_id, user_id FROM lives WHERE id = $1"};
constexpr db::Sql HELPS_OF{"lives_helps",
                           "SELECT h.id, h.lives_id, h.helper_id, h.created_at, u.name FROM helps h "
                           "JOIN users u ON u.id = h.helper_id WHERE h.lives_id = $1 ORDER BY h.created_at, h.id"};
// Takes the helper's row; counts the day's helps (a new UTC day starts at 1).
constexpr db::Sql COUNT_DAILY_HELP{"help_daily",
                                   "UPDATE users SET "
                                   "helps_today = CASE WHEN help_day = $2 THEN helps_today + 1 ELSE 1 END, "
                                   "help_day = $2, helps_unreported = helps_unreported + 1 "
                                   "WHERE id = $1 AND team_id = $3 AND (help_day <> $2 OR helps_today < $4)"};
constexpr db::Sql HELPED_BEFORE{"help_before", "SELECT COUNT(*) FROM helps WHERE lives_id = $1 AND helper_id = $2"};
constexpr db::Sql COUNT_HELP{"help_count",
                             "UPDATE lives SET help_count = help_count + 1 WHERE id = $1 AND help_count < $2"};
constexpr db::Sql INSERT_HELP{"help_insert",
                              "INSERT INTO helps (lives_id, helper_id, created_at) VALUES ($1, $2, $3) RETURNING id"};
constexpr db::Sql DELETE_LIVES{"lives_delete", "DELETE FROM lives WHERE id = $1"};
constexpr db::Sql ROBOT_WAITING{"robot_waiting",
                                "SELECT id FROM lives WHERE team_id = $1 AND help_count = 0 AND robot_helped = 0 "
                                "AND created_at <= $2"};
constexpr db::Sql ROBOT_ID{"robot_id", "SELECT id FROM users WHERE is_robot = 1"};
constexpr db::Sql ROBOT_HELP{"robot_help",
                             "UPDATE lives SET help_count = help_count + 1, robot_helped = 1 "
                             "WHERE id = $1 AND help_count = 0 AND robot_helped = 0"};

MyTeam::LivesInfo livesOf(const db::Row& row) {
  MyTeam::LivesInfo lives;
  lives.id = wireInt(row.integer(0));
  lives.teamId = wireInt(row.integer(1));
  lives.userId = wireInt(row.integer(2));
  lives.time = timeText(row.integer(3));
  lives.userName = row.text(4);
  lives.isGoldenPass = wireInt(row.integer(5));
  lives.helpCount = wireInt(row.integer(6));
  return lives;
}

MyTeam::HelpInfo helpOf(int64_t id, int64_t livesId, int64_t helperId, int64_t at, std::string name) {
  MyTeam::HelpInfo help;
  help.id = wireInt(id);
  help.livesId = wireInt(livesId);
  help.helpUserId = wireInt(helperId);
  help.createTime = timeText(at);
  help.userName = std::move(name);
  return help;
}

struct Request {
  int64_t teamId, ownerId;
};

std::optional<Request> findRequest(db::Connection& c, int64_t livesId) {
  db::Rows rows = c.query(LIVES_OWNER, {livesId});
  if (rows.empty()) return std::nullopt;
  return Request{rows[0].integer(0), rows[0].integer(1)};
}

[[noreturn]] void notCounted(std::string msg) { refuse(code::HELP_NOT_COUNTED, std::move(msg)); }

}  // namespace

namespace handlers {

Reply livesList(Call& call) {
  int64_t teamId = queryId(call.request, "teamId");
  requireMember(call.me, teamId);
  Page page = pageOf(call.request);
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : call.db().query(LIVES_PAGE, {teamId, page.limit, page.offset}))
    list.push_back(livesOf(row));
  return success(pageJson(page, call.db().query(LIVES_COUNT, {teamId}).at(0).integer(0), std::move(list)));
}

Reply saveLives(Call& call) {
  auto body = bodyAs<MyTeam::LivesInfo>(call.request);
  int64_t teamId = postingTeam(call.me, body.teamId);
  if (call.db().execute(STAMP_REQUEST, {call.me.id, call.now, teamId, call.now - REQUEST_INTERVAL_MS}) == 0)
    refuse(code::TOO_MANY, "one lives request every four hours");
  call.db().execute(CLOSE_OLDER, {call.me.id, MAX_HELPS});
  MyTeam::LivesInfo lives;
  lives.id = wireInt(call.db().query(INSERT_LIVES, {teamId, call.me.id, call.now}).at(0).integer(0));
  lives.teamId = wireInt(teamId);
  lives.userId = wireInt(call.me.id);
  lives.time = timeText(call.now);
  lives.userName = call.me.name;
  lives.isGoldenPass = wireInt(call.me.isGoldenPass);
  return success(lives);
}

// A plain array, oldest help first.
Reply livesHelps(Call& call) {
  auto request = findRequest(call.db(), call.ids.at(0));
  if (!request) refuse(code::NOT_FOUND, "no such lives request");
  requireMember(call.me, request->teamId);
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : call.db().query(HELPS_OF, {call.ids.at(0)}))
    list.push_back(helpOf(row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.text(4)));
  return success(std::move(list));
}

Reply helpLives(Call& call) {
  int64_t livesId = call.ids.at(0);
  auto request = findRequest(call.db(), livesId);
  if (!request) notCounted("the request is gone");
  if (call.me.teamId == 0 || request->teamId != call.me.teamId) notCounted("not a request of your team");
  if (request->ownerId == call.me.id) notCounted("that is your own request");
  if (call.db().execute(COUNT_DAILY_HELP, {call.me.id, utcDay(call.now), request->teamId, HELPS_PER_DAY}) == 0)
    notCounted("at most 10 helps a day");
  if (call.db().query(HELPED_BEFORE, {livesId, call.me.id}).at(0).integer(0) > 0)
    notCounted("you helped this request already");
  if (call.db().execute(COUNT_HELP, {livesId, MAX_HELPS}) == 0) notCounted("the request has all its helps");
  int64_t helpId = 0;
  try {
    helpId = call.db().query(INSERT_HELP, {livesId, call.me.id, call.now}).at(0).integer(0);
  } catch (const db::Error& e) {
    if (e.kind == db::Error::Kind::Unique) notCounted("you helped this request already");
    throw;
  }
  return success(helpOf(helpId, livesId, call.me.id, call.now, call.me.name));
}

Reply deleteLives(Call& call) {
  auto request = findRequest(call.db(), call.ids.at(0));
  if (!request) refuse(code::NOT_FOUND, "no such lives request");
  if (request->ownerId != call.me.id) refuse(code::FORBIDDEN, "only its owner may delete a request");
  call.db().execute(DELETE_LIVES, {call.ids.at(0)});
  return success();
}

// Runs on every feed poll: a read finds the requests the robot owes a help,
// and only then does a write give them.
Reply robot(Call& call) {
  int64_t teamId = postingTeam(call.me, 0);
  db::Rows waiting =
      call.database.read([&](db::Connection& c) { return c.query(ROBOT_WAITING, {teamId, call.now - ROBOT_WAIT_MS}); });
  if (waiting.empty()) return success();
  call.database.write([&](db::Connection& c) {
    int64_t robotId = c.query(ROBOT_ID, {}).at(0).integer(0);
    for (const db::Row& row : waiting)
      if (c.execute(ROBOT_HELP, {row.integer(0)}) == 1) c.execute(INSERT_HELP, {row.integer(0), robotId, call.now});
  });
  return success();
}

}  // namespace handlers
