#pragma once
// The redeem-code list as the cloud's "ExchangeCode" holds it, mapped member
// by member (the JSON keys are the member names), and the reward items of a
// redemption turned into the reward popup's kinds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/reward_kinds.h"

struct Reward {
  int32_t type = 0;  // 1 coins, 2 lives, 3 wild, 4 undo, 5 +5 cards: the reward kind type - 1
  int32_t num = 0;
};

struct ExchangeCodeData {
  std::string ids;  // compared exactly with the typed text
  int32_t times = 0;  // uses left for all players together
  std::vector<Reward> reward;
};

struct ExchangeCodeList {
  std::vector<ExchangeCodeData> exchange_code_list;
};

// The list from the node's raw JSON; none when it does not map or holds no list.
std::optional<ExchangeCodeList> parseExchangeCodeList(const std::string& rawJson);

// The reward items (`[{"type","num"}]`) as kinds and amounts; an item of an
// unknown type or a bad amount is skipped with an error line naming `code`.
RewardList rewardsOf(const nlohmann::ordered_json& items, const std::string& code);
