// The team feed's chat messages and gift-bag orders (members only), and the
// activity list, which this server keeps empty: it runs no activities.
#include "server/handlers.h"
#include "server/page.h"
#include "server/post_limit.h"
#include "server/request_input.h"
#include "server/text_rules.h"
#include "server/time_text.h"
#include "server/wire_int.h"

namespace {

constexpr size_t MAX_CHAT = 200;
constexpr size_t MAX_REMARK = 120;
constexpr int32_t MAX_ORDER_AMOUNT = 100;

// The column order is a contract: feedEntry reads columns 0 to 5 and chatOf reads 6. The id breaks
// ties between messages of the same millisecond, so the order is the same on each page.
constexpr db::Sql CHAT_PAGE{"chat_page",
                            "SELECT c.id, c.team_id, c.user_id, c.created_at, u.name, u.is_golden_pass, c.message "
                            "FROM chats c JOIN users u ON u.id = c.user_id WHERE c.team_id = $1 "
                            "ORDER BY c.created_at DESC, c.id DESC LIMIT $2 OFFSET $3"};
constexpr db::Sql CHAT_COUNT{"chat_count", "SELECT COUNT(*) FROM chats WHERE team_id = $1"};
constexpr db::Sql INSERT_CHAT{"chat_insert",
                              "INSERT INTO chats (team_id, user_id, message, created_at) VALUES ($1, $2, $3, $4) "
                              "RETURNING id"};
// The stamp changes a row only if the player is in team $3 and last posted no later than $4, so
// the test and the new time are one statement. The second statement counts the player's messages
// newer than $2, whichever team they were sent to.
constexpr PostLimit CHAT_LIMIT{
    {"chat_stamp", "UPDATE users SET last_chat_at = $2 WHERE id = $1 AND team_id = $3 AND last_chat_at <= $4"},
    {"chat_hour", "SELECT COUNT(*) FROM chats WHERE user_id = $1 AND created_at > $2"},
    "messages"};

// Columns 0 to 5 match CHAT_PAGE so that feedEntry serves both; orderOf reads 6 to 9, the last
// being the team's name.
constexpr db::Sql ORDER_PAGE{"order_page",
                             "SELECT o.id, o.team_id, o.user_id, o.created_at, u.name, u.is_golden_pass, o.remark, "
                             "o.amount, o.order_type, t.name FROM orders o JOIN users u ON u.id = o.user_id "
                             "JOIN teams t ON t.id = o.team_id WHERE o.team_id = $1 "
                             "ORDER BY o.created_at DESC, o.id DESC LIMIT $2 OFFSET $3"};
constexpr db::Sql ORDER_COUNT{"order_count", "SELECT COUNT(*) FROM orders WHERE team_id = $1"};
constexpr db::Sql INSERT_ORDER{"order_insert",
                               "INSERT INTO orders (team_id, user_id, order_type, remark, amount, created_at) "
                               "VALUES ($1, $2, $3, $4, $5, $6) RETURNING id"};
constexpr db::Sql ORDER_TEAM_NAME{"order_team_name", "SELECT name FROM teams WHERE id = $1"};
// Orders are stamped in a column of their own, so a chat message does not delay an order, nor the
// reverse.
constexpr PostLimit ORDER_LIMIT{
    {"order_stamp", "UPDATE users SET last_order_at = $2 WHERE id = $1 AND team_id = $3 AND last_order_at <= $4"},
    {"order_hour", "SELECT COUNT(*) FROM orders WHERE user_id = $1 AND created_at > $2"},
    "orders"};

// The feed entry's common start from columns 0 to 5 of a feed row.
template <class Entry>
Entry feedEntry(const db::Row& row) {
  Entry e;
  e.id = wireInt(row.integer(0));
  e.teamId = wireInt(row.integer(1));
  e.userId = wireInt(row.integer(2));
  e.time = timeText(row.integer(3));
  e.userName = row.text(4);
  e.isGoldenPass = wireInt(row.integer(5));
  return e;
}

// saveChat fills the same fields by hand for its reply; a field added here has to be added there
// too, or a new message will differ from its listed form.
MyTeam::ChatInfo chatOf(const db::Row& row) {
  auto chat = feedEntry<MyTeam::ChatInfo>(row);
  chat.descn = row.text(6);
  return chat;
}

MyTeam::OrderInfo orderOf(const db::Row& row) {
  auto order = feedEntry<MyTeam::OrderInfo>(row);
  order.remark = row.text(6);
  order.amount = wireInt(row.integer(7));
  order.type = row.text(8);
  // The creation time is sent under two names, here and in saveOrder.
  order.createTime = order.time;
  order.teamnName = row.text(9);
  return order;
}

template <class Entry>
Reply feedPage(Call& call, const db::Sql& pageSql, const db::Sql& countSql, Entry (*entryOf)(const db::Row&)) {
  int64_t teamId = call.ids.at(0);
  // Membership is checked before any row is read, so an outsider learns neither the entries nor
  // their number.
  requireMember(call.me, teamId);
  Page page = pageOf(call.request);
  MyTeam::Json list = MyTeam::Json::array();
  for (const db::Row& row : call.db().query(pageSql, {teamId, page.limit, page.offset})) list.push_back(entryOf(row));
  // The total covers the whole team, not just this page. COUNT(*) without GROUP BY gives exactly
  // one row even for an empty feed, so at(0) holds.
  return success(pageJson(page, call.db().query(countSql, {teamId}).at(0).integer(0), std::move(list)));
}

}  // namespace

namespace handlers {

Reply chatList(Call& call) { return feedPage(call, CHAT_PAGE, CHAT_COUNT, chatOf); }

Reply saveChat(Call& call) {
  auto body = bodyAs<MyTeam::ChatInfo>(call.request);
  std::string text = checkedText(body.descn, "descn", 1, MAX_CHAT, false, true);
  // The minimum length of 1 still lets a message of spaces through, so the trimmed text is tested
  // too. What is stored is the untrimmed text.
  if (trimmed(text).empty()) refuse(code::BAD_REQUEST, "descn is blank");
  int64_t teamId = postingTeam(call.me, body.teamId);
  // Comes after the checks on the input, so a malformed message is refused before the limit is
  // consulted, and before the insert, so the new message is not in its own hourly count.
  checkPostLimit(call.db(), CHAT_LIMIT, call.me.id, teamId, call.now);
  MyTeam::ChatInfo chat;
  // The reply is built from the values just inserted, not read back. The same call.now is stored
  // and answered, so a later list shows the same time.
  chat.id = wireInt(call.db().query(INSERT_CHAT, {teamId, call.me.id, text, call.now}).at(0).integer(0));
  chat.teamId = wireInt(teamId);
  chat.userId = wireInt(call.me.id);
  chat.time = timeText(call.now);
  chat.userName = call.me.name;
  chat.isGoldenPass = wireInt(call.me.isGoldenPass);
  chat.descn = text;
  return success(chat);
}

Reply orderList(Call& call) { return feedPage(call, ORDER_PAGE, ORDER_COUNT, orderOf); }

Reply saveOrder(Call& call) {
  auto body = bodyAs<MyTeam::OrderCreateData>(call.request);
  if (body.orderType != "GIFT_BAG") refuse(code::BAD_REQUEST, "orderType must be \"GIFT_BAG\"");
  // Both ends are allowed: 1 and 100 pass, 0 and 101 are refused.
  if (body.amount < 1 || body.amount > MAX_ORDER_AMOUNT)
    refuse(code::BAD_REQUEST, "amount must be 1 to " + std::to_string(MAX_ORDER_AMOUNT));
  std::string remark = checkedText(body.remark, "remark", 0, MAX_REMARK, true);
  // The order's body names no team here; 0 is passed in place of the team id that saveChat takes
  // from its body.
  int64_t teamId = postingTeam(call.me, 0);
  checkPostLimit(call.db(), ORDER_LIMIT, call.me.id, teamId, call.now);
  // The amount is widened because integers are bound as int64_t. RETURNING makes the insert yield
  // one row, hence query and not execute.
  int64_t id = call.db()
                   .query(INSERT_ORDER, {teamId, call.me.id, body.orderType, remark, int64_t{body.amount}, call.now})
                   .at(0)
                   .integer(0);
  MyTeam::OrderInfo order;
  order.id = wireInt(id);
  order.teamId = wireInt(teamId);
  order.userId = wireInt(call.me.id);
  order.time = order.createTime = timeText(call.now);
  order.userName = call.me.name;
  order.isGoldenPass = wireInt(call.me.isGoldenPass);
  order.remark = remark;
  order.amount = body.amount;
  order.type = body.orderType;
  // The list gets this name from its join; a new order needs a lookup of its own.
  order.teamnName = call.db().query(ORDER_TEAM_NAME, {teamId}).at(0).text(0);
  return success(order);
}

// A missing activityType is refused like a wrong one. A valid request still has its paging read,
// then gets an empty list with a total of 0.
Reply activityList(Call& call) {
  auto type = call.request.query.find("activityType");
  if (type == call.request.query.end() || type->second != "SKY_RACE")
    refuse(code::BAD_REQUEST, "activityType must be SKY_RACE");
  return success(pageJson(pageOf(call.request), 0, MyTeam::Json::array()));
}

}  // namespace handlers
