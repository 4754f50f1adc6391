// Sign-in and the player's own record: name, season-pass mark, level, helps.
#include <sstream>

#include "server/handlers.h"
#include "server/page.h"
#include "server/request_input.h"
#include "server/session.h"

namespace {

constexpr int64_t MAX_LEVEL = 2400;
constexpr size_t MAX_NAME = 16;
constexpr size_t MAX_COUNTRY = 32;
constexpr size_t MAX_IDS = 50;
// Bounds a single request; the total is bounded by helps_unreported in CREDIT_HELPS.
constexpr int64_t MAX_HELPS_CREDITED = 1000;

// The id settles ties between equal levels, so the order is fixed from one page to the next.
// USER_COUNT must keep the same is_robot filter, or the total would not fit the rows.
constexpr db::Sql USER_PAGE{"user_page", "SELECT " ACCOUNT_COLUMNS
                                         " FROM users u WHERE u.is_robot = 0 ORDER BY u.level DESC, u.id "
                                         "LIMIT $1 OFFSET $2"};
constexpr db::Sql USER_COUNT{"user_count", "SELECT COUNT(*) FROM users WHERE is_robot = 0"};
constexpr db::Sql UPDATE_USER{"user_update",
                              "UPDATE users SET name = $2, country = $3, is_golden_pass = $4 WHERE id = $1"};
// Never lowers a level.
constexpr db::Sql UPDATE_LEVEL{"user_level", "UPDATE users SET level = $2 WHERE id = $1 AND level <= $2"};
// Credits at most the helps the server counted and has not credited yet.
constexpr db::Sql CREDIT_HELPS{"user_credit_helps",
                               "UPDATE users SET "
                               "helps = helps + CASE WHEN helps_unreported < $2 THEN helps_unreported ELSE $2 END, "
                               "helps_unreported = CASE WHEN helps_unreported < $2 THEN 0 "
                               "ELSE helps_unreported - $2 END WHERE id = $1"};

// Splits at commas and has parseNumber check each part, so "7,9" gives {7, 9}. Duplicates and
// order are kept. An empty text yields no parts and is refused by the count check.
std::vector<int64_t> parseIds(const std::string& text) {
  std::vector<int64_t> ids;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) ids.push_back(parseNumber(part, "userIds", 1, INT32_MAX));
  if (ids.empty() || ids.size() > MAX_IDS)
    refuse(code::BAD_REQUEST, "userIds must list 1 to " + std::to_string(MAX_IDS) + " ids");
  return ids;
}

}  // namespace

namespace handlers {

Reply login(Call& call) {
  auto identity = bodyAs<MyTeam::Identity>(call.request);
  return success(::login(call.database, identity, call.now, call.signups, call.request.client));
}

// Needs no query, since signing in has already put the account into call.me.
Reply infoMe(Call& call) { return success(userInfoOf(call.me)); }

Reply userById(Call& call) {
  auto account = loadAccount(call.db(), call.ids.at(0));
  if (!account) refuse(code::NOT_FOUND, "no such player");
  return success(userInfoOf(*account));
}

Reply userList(Call& call) {
  Page page = pageOf(call.request);
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : call.db().query(USER_PAGE, {page.limit, page.offset}))
    list.push_back(userInfoOf(readAccount(row)));
  return success(pageJson(page, call.db().query(USER_COUNT, {}).at(0).integer(0), std::move(list)));
}

Reply usersByIds(Call& call) {
  // Twelve per id leaves room for the ten digits of INT32_MAX and a comma; 50 ids make 600.
  std::vector<int64_t> ids = parseIds(queryText(call.request, "userIds", 12 * MAX_IDS));
  MyTeam::Json list = MyTeam::Json::array();
  // Ids without an account are left out without an error, so the list can be shorter than the
  // request; an id given twice is listed twice.
  for (int64_t id : ids)
    if (auto account = loadAccount(call.db(), id)) list.push_back(userInfoOf(*account));
  Page page{static_cast<int64_t>(ids.size()), 0, 1};
  // Taken before the call below: C++ doesn't fix the order in which arguments are evaluated, so
  // list could already be moved from.
  int64_t found = static_cast<int64_t>(list.size());
  return success(pageJson(page, found, std::move(list)));
}

Reply updateUser(Call& call) {
  auto body = bodyAs<MyTeam::UpdateUserInfo>(call.request);
  std::string name = checkedText(body.name, "name", 1, MAX_NAME, true);
  std::string country = checkedText(body.country, "country", 0, MAX_COUNTRY, true);
  if (body.isGoldenPass != 0 && body.isGoldenPass != 1) refuse(code::BAD_REQUEST, "isGoldenPass must be 0 or 1");
  // Stores the strings checkedText returned, not the body's, then answers from a reload so the
  // client sees what the table holds.
  call.db().execute(UPDATE_USER, {call.me.id, name, country, int64_t{body.isGoldenPass}});
  return success(userInfoOf(reloadAccount(call.db(), call.me.id)));
}

Reply updateLevel(Call& call) {
  auto body = bodyAs<MyTeam::UpdateLevel>(call.request);
  if (body.level < 1 || body.level > MAX_LEVEL)
    refuse(code::BAD_REQUEST, "level must be 1 to " + std::to_string(MAX_LEVEL));
  // No row changed means the stored level is higher. With 40 stored, sending 40 or 41 succeeds, so
  // a repeated request does no harm, and 39 is refused.
  if (call.db().execute(UPDATE_LEVEL, {call.me.id, int64_t{body.level}}) == 0)
    refuse(code::CONFLICT, "a level never goes down");
  return success();
}

Reply updateHelps(Call& call) {
  auto body = bodyAs<MyTeam::UpdateHelps>(call.request);
  if (body.helps < 1 || body.helps > MAX_HELPS_CREDITED)
    refuse(code::BAD_REQUEST, "helps must be 1 to " + std::to_string(MAX_HELPS_CREDITED));
  // Succeeds even when less than asked is credited. With 3 unreported and 5 asked, helps grows by
  // 3 and none remain; with 8 unreported it grows by 5 and 3 remain. Both CASEs see the old
  // helps_unreported, as SQL evaluates them before assigning.
  call.db().execute(CREDIT_HELPS, {call.me.id, int64_t{body.helps}});
  return success();
}

}  // namespace handlers
