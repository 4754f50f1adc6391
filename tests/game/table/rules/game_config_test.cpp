/*
 * Pins the prices a level charges for a game, a wild, an undo and the +5 booster, and the amounts
 * derived from them. One table gives the expected prices on both sides of each step between
 * levels. Separate tests cover the int32 limit and the derived amounts.
 */
#include "game/table/rules/game_config.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Row {
  int lv, cost, wild, undo, add5;
};

// Both sides of every boundary of the table, then the per-hundred formulas.
const Row ROWS[] = {
    {1, 1000, 1000, 100, 250},      {9, 1000, 1000, 100, 250},      {10, 1000, 1000, 100, 500},
    {19, 1000, 1000, 100, 500},     {20, 1500, 1500, 200, 800},     {29, 1500, 1500, 200, 800},
    {30, 1500, 2500, 200, 1000},    {35, 1500, 2500, 200, 1000},    {39, 1500, 2500, 200, 1000},
    {40, 1500, 4000, 200, 1500},    {49, 1500, 4000, 200, 1500},    {50, 1500, 4000, 200, 2000},
    {59, 1500, 4000, 200, 2000},    {60, 2000, 5500, 300, 3000},    {89, 2000, 5500, 300, 3000},
    {90, 2250, 6750, 500, 4000},    {149, 2250, 6750, 500, 4000},   {150, 2500, 7500, 600, 4500},
    {229, 2500, 7500, 600, 4500},   {230, 2750, 8250, 700, 5000},   {309, 2750, 8250, 700, 5000},
    {310, 3000, 8500, 750, 5500},   {1899, 3000, 8500, 750, 5500},  {1900, 3250, 9750, 800, 6500},
    {1999, 3250, 9750, 800, 6500},  {2000, 3500, 10500, 850, 7000}, {2399, 4250, 12750, 1000, 8500},
    {2400, 4500, 13500, 1050, 9000},
};

TEST(GameConfig, PricesFollowTheLevelTable) {
  // At level 2399 the whole hundreds are 23, so an undo costs 50 * 23 - 150 = 1000; level 2400
  // moves on to 24 and 1050.
  for (const Row& r : ROWS) {
    EXPECT_EQ(GameConfig::getCostByLv(r.lv), r.cost) << r.lv;
    EXPECT_EQ(GameConfig::getWildByLv(r.lv), r.wild) << r.lv;
    EXPECT_EQ(GameConfig::getUndoByLv(r.lv), r.undo) << r.lv;
    EXPECT_EQ(GameConfig::getAdd5ByLv(r.lv), r.add5) << r.lv;
  }
}

TEST(GameConfig, ALevelFarPastTheLastCostsTheLargestAmount) {
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(GameConfig::getCostByLv(most), most);
  EXPECT_EQ(GameConfig::getWildByLv(most), most);
  // Undo rises slowly enough to stay under the int32 limit, at 1073741650, while the other three
  // prices are held at it.
  EXPECT_EQ(GameConfig::getUndoByLv(most), 50 * (most / 100) - 150);
  EXPECT_EQ(GameConfig::getAdd5ByLv(most), most);
}

TEST(GameConfig, DerivedPrices) {
  EXPECT_EQ(GameConfig::getClearByLv(50), 1400);
  // A rise is half the level's base price, as 200 gives 100 here.
  EXPECT_EQ(GameConfig::getUndoRiseByLv(50), 100);
  EXPECT_EQ(GameConfig::getAdd5RiseByLv(1), 125);
  EXPECT_EQ(GameConfig::getUndoRiseByLv(2000), 425);
}

}  // namespace
