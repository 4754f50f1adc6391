/*
 * Computes a booster's price and settles one use directly in the caller's counters.
 */
#include "game/table/rules/booster_price.h"

#include <algorithm>
#include <limits>

int32_t boosterPrice(Booster kind, int32_t startCost, int32_t paidUses) {
  if (kind == Booster::Wild) return startCost;
  // The half is a whole-number division: a startCost of 25 gives 25, 37, 49 and then stays at 49.
  // The sum is capped before it is narrowed.
  const int64_t price = int64_t{startCost} + int64_t{std::clamp(paidUses, 0, RISING_USES)} * (startCost / 2);
  return static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

BoosterPayment payBooster(Booster kind, int32_t startCost, int32_t& owned, int32_t& coins, int32_t& paidUses) {
  if (owned > 0) {
    owned -= 1;
    return BoosterPayment::Owned;
  }
  const int32_t price = boosterPrice(kind, startCost, paidUses);
  if (coins < price) return BoosterPayment::TooPoor;
  coins -= price;
  // The wild's count has no cap, as its price ignores it.
  if (kind == Booster::Wild || paidUses < RISING_USES) paidUses += 1;
  return BoosterPayment::Coins;
}
