/*
 * Keeps redeem codes and their redemptions in two tables, with rewards stored as JSON text that is
 * turned into item lists and back. One side adds, lists and disables codes; the other renders the
 * enabled ones and redeems them. A redemption looks for an earlier answer under the same claim,
 * then checks the code, lowers its counter and records the account. These steps must share one
 * transaction, since a throw after the counter was lowered has to undo that as well.
 */
#include "server/redeem_codes.h"

#include "game/services/cloud_protocol.h"
#include "server/reply.h"
#include "server/text_rules.h"

namespace {

using MyTeam::Json;
namespace protocol = CloudProtocol;

constexpr db::Sql INSERT_CODE{"code_insert",
                              "INSERT INTO redeem_codes (ids, times, reward, created_at) VALUES ($1, $2, $3, $4)"};
constexpr db::Sql SELECT_CODES{"code_select_all", "SELECT ids, times, reward, disabled FROM redeem_codes ORDER BY ids"};
constexpr db::Sql SELECT_LISTED{"code_select_listed",
                                "SELECT ids, times, reward FROM redeem_codes WHERE disabled = 0 ORDER BY ids"};
constexpr db::Sql SELECT_CODE{"code_select", "SELECT reward FROM redeem_codes WHERE ids = $1 AND disabled = 0"};
constexpr db::Sql DISABLE_CODE{"code_disable", "UPDATE redeem_codes SET disabled = 1 WHERE ids = $1"};
// Re-checked on the row it locks: of two takers of the last use, the second finds 0.
constexpr db::Sql TAKE_USE{"code_take_use",
                           "UPDATE redeem_codes SET times = times - 1 WHERE ids = $1 AND times > 0 AND disabled = 0"};
// The claim id is looked up within its account, so an equal claim id of another account does not
// match here.
constexpr db::Sql SELECT_CLAIM{"redemption_by_claim",
                               "SELECT ids, reward FROM code_redemptions WHERE account_id = $1 AND claim_id = $2"};
constexpr db::Sql SELECT_REDEEMED{"redemption_by_code",
                                  "SELECT 1 FROM code_redemptions WHERE account_id = $1 AND ids = $2"};
// The reward text is copied into the redemption, so a repeated claim is answered without reading
// redeem_codes again.
constexpr db::Sql INSERT_REDEMPTION{
    "redemption_insert",
    "INSERT INTO code_redemptions (account_id, ids, claim_id, reward, redeemed_at) VALUES ($1, $2, $3, $4, $5)"};

// Reads a stored reward leniently: parsing without exceptions turns broken text into a value that
// is no array, hence an empty list. Items that are not objects are skipped, and a missing field
// becomes 0.
std::vector<CodeReward> rewardOf(const std::string& text) {
  std::vector<CodeReward> reward;
  const Json items = Json::parse(text, nullptr, false);
  if (!items.is_array()) return reward;
  for (const Json& item : items)
    if (item.is_object()) reward.push_back({item.value(protocol::TYPE, 0), item.value(protocol::NUM, 0)});
  return reward;
}

}  // namespace

std::string rewardProblem(const std::vector<CodeReward>& reward) {
  // The limits are written out in these messages, so the texts must change together with the
  // protocol's constants.
  if (reward.empty() || reward.size() > protocol::REWARD_ITEMS_MAX) return "a reward has 1 to 16 items";
  for (const CodeReward& item : reward) {
    if (item.type < protocol::REWARD_TYPE_FIRST || item.type > protocol::REWARD_TYPE_LAST)
      return "a reward's type is 1 (coins), 2 (lives), 3 (wild), 4 (undo) or 5 (+5 cards), not " +
             std::to_string(item.type);
    if (item.num < 1 || item.num > protocol::REWARD_NUM_MAX)
      return "a reward's num is 1 to 1000000, not " + std::to_string(item.num);
  }
  return "";
}

std::string codeProblem(const std::string& ids) {
  // The limit counts bytes, not characters: 22 characters of three bytes each make 66 and are too
  // many.
  if (ids.empty() || ids.size() > protocol::CODE_MAX_BYTES) return "a code is 1 to 64 bytes";
  if (!characterCount(ids) || hasControlCharacter(ids, false)) return "a code is valid UTF-8 text without control characters";
  return "";
}

Json rewardJson(const std::vector<CodeReward>& reward) {
  Json items = Json::array();
  for (const CodeReward& item : reward) items.push_back({{protocol::TYPE, item.type}, {protocol::NUM, item.num}});
  return items;
}

bool addCode(db::Connection& connection, const RedeemCode& code, int64_t now) {
  try {
    connection.execute(INSERT_CODE, {code.ids, code.times, MyTeam::toText(rewardJson(code.reward)), now});
  } catch (const db::Error& e) {
    // A duplicate is an ordinary answer here; another database error goes on to the caller.
    if (e.kind == db::Error::Kind::Unique) return false;
    throw;
  }
  return true;
}

std::vector<RedeemCode> listCodes(db::Connection& connection) {
  std::vector<RedeemCode> codes;
  for (const db::Row& row : connection.query(SELECT_CODES, {}))
    codes.push_back({row.text(0), row.integer(1), rewardOf(row.text(2)), row.integer(3) != 0});
  return codes;
}

bool disableCode(db::Connection& connection, const std::string& ids) {
  // The update matches on the code's text alone, so disabling a code that is disabled already
  // still finds its row and returns true.
  return connection.execute(DISABLE_CODE, {ids}) > 0;
}

Json renderCodeList(db::Connection& connection) {
  Json list = Json::array();
  // A code without uses left stays in this list with times 0, because the filter looks at
  // `disabled` and not at the counter.
  for (const db::Row& row : connection.query(SELECT_LISTED, {}))
    list.push_back({{protocol::IDS, row.text(0)},
                    {protocol::TIMES, row.integer(1)},
                    {protocol::REWARD, rewardJson(rewardOf(row.text(2)))}});
  return Json{{protocol::CODE_LIST, std::move(list)}};
}

Redemption redeemCode(db::Connection& connection, const std::string& accountId, const std::string& ids,
                      const std::string& claim, int64_t now) {
  // The claim is looked up before the code, so a repeat whose answer got lost still gets its
  // reward when the code has since run out or been disabled. With times 1, the first call leaves
  // 0; the same claim again returns that reward, a new claim from that account is refused as used,
  // and another account is refused as exhausted.
  db::Rows earlier = connection.query(SELECT_CLAIM, {accountId, claim});
  if (!earlier.empty()) {
    if (earlier[0].text(0) != ids) refuse(code::BAD_REQUEST, "that claim id was used for another code");
    return {ids, Json::parse(earlier[0].text(1), nullptr, false)};
  }
  db::Rows code = connection.query(SELECT_CODE, {ids});
  if (code.empty()) refuse(code::NOT_FOUND, "not found");
  if (!connection.query(SELECT_REDEEMED, {accountId, ids}).empty()) refuse(code::CONFLICT, std::string(protocol::USED));
  if (connection.execute(TAKE_USE, {ids}) == 0) refuse(code::CONFLICT, std::string(protocol::EXHAUSTED));
  const std::string reward = code[0].text(0);
  try {
    connection.execute(INSERT_REDEMPTION, {accountId, ids, claim, reward, now});
  } catch (const db::Error& e) {
    // The same account redeemed it alongside: the next attempt sees that redemption.
    if (e.kind == db::Error::Kind::Unique) throw db::Error(db::Error::Kind::Transient, e.what());
    throw;
  }
  return {ids, Json::parse(reward, nullptr, false)};
}
