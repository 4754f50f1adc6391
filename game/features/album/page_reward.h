#pragma once
// What completing an album page pays, once a season: coins, lives and wild cards.
#include <cstdint>

#include "game/state/paster.h"
#include "game/state/reward_kinds.h"

inline RewardList pageReward(int32_t page) {
  static constexpr int32_t COINS[Album::PAGES] = {22500, 37500, 75000, 123750, 187500};
  static constexpr int32_t LIVES[Album::PAGES] = {2, 3, 4, 6, 8};
  static constexpr int32_t WILDS[Album::PAGES] = {1, 2, 3, 4, 5};
  const auto i = static_cast<size_t>(page - 1);
  return {{RewardKind::COIN, COINS[i]}, {RewardKind::LIFE, LIVES[i]}, {RewardKind::WILD, WILDS[i]}};
}
