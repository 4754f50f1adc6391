// The garden's clock and payouts as rules over a bare record.
#include "game/features/harvest/harvest_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Calls the garden rules directly on plain values and a fixed NOW, so no screen or save file takes
// part. One table checks the payouts by level. A second feeds stored stamps to read() and checks
// both the returned state and what it leaves in the record. The speed-up test carries one record
// through three day numbers, so its steps rely on their order.
constexpr int64_t NOW = 63908042400;  // 2026-03-02 10:00:00
constexpr int64_t HOUR = 3600;

TEST(HarvestRules, ACollectionPaysTwiceTheLevelsPriceAndTheVideoAQuarterMore) {
  // The levels stand on both sides of the steps at 20 and 60: 19 still pays 2000 while 20 pays
  // 3000, whose quarter is 750.
  const struct {
    int32_t level, collected, bonus;
  } cases[] = {{4, 2000, 500}, {19, 2000, 500}, {20, 3000, 750}, {59, 3000, 750}, {60, 4000, 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(HarvestRules::GetNum(c.level), c.collected) << c.level;
    EXPECT_EQ(HarvestRules::videoBonus(c.level), c.bonus) << c.level;
  }
}

TEST(HarvestRules, TheStampGivesTheStateAndIsMendedWhereTheClockCannotBeTrusted) {
  const struct {
    const char* name;
    int64_t stamp;
    bool ripe;
    int64_t remaining;
    int64_t storedAfter;
  } cases[] = {
      {"never collected", 0, true, 0, 0},
      {"collected this second", NOW, false, HOUR, NOW},
      {"a second before ripe", NOW - HOUR + 1, false, 1, NOW - HOUR + 1},
      {"ripe on the hour, kept ripe", NOW - HOUR, true, 0, 0},
      {"long ripe", NOW - 50 * HOUR, true, 0, 0},
      {"clock set back ten minutes", NOW + 600, false, HOUR, NOW},
      {"far future", std::numeric_limits<int64_t>::max(), false, HOUR, NOW},
      {"negative", -1, true, 0, 0},
      {"far past", std::numeric_limits<int64_t>::min(), true, 0, 0},
  };
  for (const auto& c : cases) {
    TimeInfo record;
    record.harvestTime = c.stamp;
    bool mended = false;
    const HarvestNow now = HarvestRules::read(record, NOW, mended);
    EXPECT_EQ(now.ripe, c.ripe) << c.name;
    // The time left is compared only for an unripe garden; for a stamp of NOW - HOUR + 1 it is
    // 3600 - 3599 = 1 second.
    if (!c.ripe) {
      EXPECT_EQ(now.remaining, c.remaining) << c.name;
    }
    EXPECT_EQ(record.harvestTime, c.storedAfter) << c.name;
    // The flag must be set exactly when the stamp was rewritten: -1 becomes 0 and counts as
    // mended, a stored 0 does not.
    EXPECT_EQ(mended, c.stamp != c.storedAfter) << c.name;
  }
}

TEST(HarvestRules, ThreeSpeedUpsADayNoneOnARipeGarden) {
  TimeInfo record;
  record.speedNum = 0;
  record.harvestSpeedDay = 60;
  EXPECT_EQ(HarvestRules::speedsLeft(record, 60), 0);
  EXPECT_EQ(HarvestRules::speedsLeft(record, 61), 3) << "a new day";
  for (int32_t left = 2; left >= 0; --left) {
    // Each speed-up leaves the garden ripe, and a ripe one is refused, so it has to be planted
    // anew before the next.
    record.harvestTime = NOW;
    ASSERT_TRUE(HarvestRules::speedUp(record, NOW, 61));
    EXPECT_EQ(record.harvestTime, 0) << "ripe at once";
    EXPECT_EQ(record.speedNum, left);
    EXPECT_EQ(record.harvestSpeedDay, 61);
  }
  record.harvestTime = NOW;
  EXPECT_FALSE(HarvestRules::speedUp(record, NOW, 61)) << "no fourth";
  EXPECT_EQ(record.harvestTime, NOW);
  EXPECT_TRUE(HarvestRules::speedUp(record, NOW, 62)) << "three more the next day";

  record.harvestTime = 0;
  record.speedNum = 3;
  EXPECT_FALSE(HarvestRules::speedUp(record, NOW, 62)) << "a ripe garden spends nothing";
  EXPECT_EQ(record.speedNum, 3);

  // Counts outside 0 to 3 are clamped when read on the same day: 7 gives 3 and -2 gives 0.
  record.speedNum = 7;
  EXPECT_EQ(HarvestRules::speedsLeft(record, 62), 3);
  record.speedNum = -2;
  EXPECT_EQ(HarvestRules::speedsLeft(record, 62), 0);
}

}  // namespace
