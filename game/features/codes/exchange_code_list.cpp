/*
 * Turns redeem-code JSON into plain structs, with two degrees of strictness. parseExchangeCodeList
 * gives up the whole list at the first entry that does not fit, while rewardsOf drops just the bad
 * item and keeps the others. Both take their numbers through int32Member.
 */
#include "game/features/codes/exchange_code_list.h"

#include "game/services/cloud_protocol.h"
#include "game/services/debug_mgr.h"

namespace {

using Json = nlohmann::ordered_json;
namespace protocol = CloudProtocol;

// Writes `out` only on success. A number written with a fraction, such as 1.0, is not an integer
// here and fails.
bool int32Member(const Json& object, const char* name, int32_t& out) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_number_integer()) return false;
  const int64_t value = it->get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

std::optional<ExchangeCodeData> codeOf(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  ExchangeCodeData code;
  auto ids = entry.find(protocol::IDS);
  auto reward = entry.find(protocol::REWARD);
  if (ids == entry.end() || !ids->is_string() || !int32Member(entry, protocol::TIMES, code.times) ||
      reward == entry.end() || !reward->is_array())
    return std::nullopt;
  code.ids = ids->get<std::string>();
  // Listed rewards are checked for form only; the limits on type and amount are applied in
  // rewardsOf, to the items of the redemption answer.
  for (const Json& item : *reward) {
    Reward one;
    if (!item.is_object() || !int32Member(item, protocol::TYPE, one.type) || !int32Member(item, protocol::NUM, one.num))
      return std::nullopt;
    code.reward.push_back(one);
  }
  return code;
}

}  // namespace

std::optional<ExchangeCodeList> parseExchangeCodeList(const std::string& rawJson) {
  const Json root = Json::parse(rawJson, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  auto list = root.find(protocol::CODE_LIST);
  if (list == root.end() || !list->is_array()) return std::nullopt;
  ExchangeCodeList codes;
  for (const Json& entry : *list) {
    auto code = codeOf(entry);
    if (!code) return std::nullopt;
    codes.exchange_code_list.push_back(std::move(*code));
  }
  return codes;
}

RewardList rewardsOf(const Json& items, const std::string& code) {
  RewardList rewards;
  if (!items.is_array()) {
    DebugMgr::LogError("redeem code " + code + ": the answer holds no reward list");
    return rewards;
  }
  for (const Json& item : items) {
    Reward one;
    const bool read = item.is_object() && int32Member(item, protocol::TYPE, one.type) &&
                      int32Member(item, protocol::NUM, one.num);
    if (!read || one.type < protocol::REWARD_TYPE_FIRST || one.type > protocol::REWARD_TYPE_LAST || one.num < 1 ||
        one.num > protocol::REWARD_NUM_MAX) {
      DebugMgr::LogError("redeem code " + code + ": reward item " + item.dump() + " is not one the game knows; skipped");
      continue;
    }
    // Types count from 1 and kinds from 0: an item of type 2 and num 3 becomes kind 1 with amount
    // 3.
    rewards.emplace_back(one.type - 1, one.num);
  }
  return rewards;
}
