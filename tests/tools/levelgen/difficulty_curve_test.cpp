// The difficulty curve and its bands.
#include "tools/levelgen/difficulty_curve.h"

#include <gtest/gtest.h>

#include "tools/levelgen/map_lists.h"

namespace {

TEST(DifficultyCurve, StartsNearNinetyClimbsSlowlyAndSettlesLate) {
  EXPECT_NEAR(baseWinRate(13), 0.90, 0.005);
  EXPECT_NEAR(baseWinRate(600), 0.50, 0.005);
  for (int32_t level = 1500; level <= 2400; level += 100) {
    EXPECT_GE(baseWinRate(level), 0.35);
    EXPECT_LE(baseWinRate(level), 0.45);
  }
  // Starts at 14 so that the first comparison is with level 13. Equal neighbours are allowed; a
  // rise is not.
  for (int32_t level = 14; level <= 2400; ++level) EXPECT_LE(baseWinRate(level), baseWinRate(level - 1));
}

TEST(DifficultyCurve, HardLevelsAreClearlyHarderAndTheNextOneEases) {
  int hard = 0;
  // Stops before 2400 because the body also looks at the following level.
  for (int32_t level = 13; level < 2400; ++level) {
    const DifficultyBand b = mapLevelBand(level);
    EXPECT_GE(b.low, LOWEST_WIN_RATE) << level;
    EXPECT_LT(b.low, b.target);
    EXPECT_GT(b.high, b.target);
    EXPECT_EQ(b.hard, isHardLevel(level));
    if (!b.hard) continue;
    ++hard;
    // Even the easiest rating allowed for a hard level must lie below what the level before it
    // aims at.
    EXPECT_LT(b.high, mapLevelBand(level - 1).target) << "hard level " << level;
    const DifficultyBand after = mapLevelBand(level + 1);
    EXPECT_TRUE(after.easing) << level + 1;
    EXPECT_GT(after.target, baseWinRate(level + 1));
  }
  EXPECT_GT(hard, 200);
}

TEST(DifficultyCurve, ChallengePagesGetHarderPageByPage) {
  // Compares the first challenges of neighbouring pages, ten to a page: page 1 sets challenge 11
  // against 1, page 6 sets 61 against 51.
  for (int32_t page = 1; page < 7; ++page)
    EXPECT_LT(challengeBand(page * 10 + 1).target, challengeBand(page * 10 - 9).target) << "page " << page;
}

}  // namespace
