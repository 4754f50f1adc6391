/*
 * Checks what a booster costs as its paid uses mount up and how a payment changes the owned, coin
 * and paid-use counters, which both tests keep as locals that payBooster updates in place, so each
 * payment starts from what the last one left.
 */
#include "game/table/rules/booster_price.h"

#include <gtest/gtest.h>

#include "game/table/rules/game_config.h"

namespace {

// A level-50 undo costs 200, then 300, then 400 for every later paid use.
TEST(BoosterPrice, UndoAndAdd5RiseByHalfTheirPriceTwiceTheWildNever) {
  struct Case {
    Booster kind;
    int32_t start;
    int32_t expected[4];
  };
  const Case cases[] = {
      {Booster::Undo, GameConfig::getUndoByLv(50), {200, 300, 400, 400}},
      {Booster::Add5, GameConfig::getAdd5ByLv(50), {2000, 3000, 4000, 4000}},
      {Booster::Add5, 250, {250, 375, 500, 500}},  // the rise is half the price, rounded down
      {Booster::Wild, GameConfig::getWildByLv(50), {4000, 4000, 4000, 4000}},
  };
  for (const Case& c : cases) {
    int32_t owned = 0, coins = 100000, uses = 0;
    for (int32_t expected : c.expected) {
      const int32_t before = coins;
      // Ask the price before paying, because the payment may raise uses: from 250 the rise is 125,
      // giving 250, 375, then 500.
      EXPECT_EQ(boosterPrice(c.kind, c.start, uses), expected);
      EXPECT_EQ(payBooster(c.kind, c.start, owned, coins, uses), BoosterPayment::Coins);
      EXPECT_EQ(before - coins, expected) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(uses, c.kind == Booster::Wild ? 4 : RISING_USES);
  }
}

TEST(BoosterPrice, AnOwnedBoosterIsUsedFirstAndShortCoinsChangeNothing) {
  int32_t owned = 1, coins = 150, uses = 0;
  EXPECT_EQ(payBooster(Booster::Undo, 200, owned, coins, uses), BoosterPayment::Owned);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(coins, 150);
  EXPECT_EQ(uses, 0);  // only paid uses make the price rise
  EXPECT_EQ(payBooster(Booster::Undo, 200, owned, coins, uses), BoosterPayment::TooPoor);
  EXPECT_EQ(coins, 150);
  EXPECT_EQ(uses, 0);
  // Exactly the price is enough: 200 coins pay for a first use at 200 and leave none.
  coins = 200;
  EXPECT_EQ(payBooster(Booster::Undo, 200, owned, coins, uses), BoosterPayment::Coins);
  EXPECT_EQ(coins, 0);
}

}  // namespace
