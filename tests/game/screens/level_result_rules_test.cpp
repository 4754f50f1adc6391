/*
 * Checks the plain functions behind the win, lose and give-up screens with values on both sides of
 * each limit. They need no app or fixture.
 */
#include "game/screens/level_result_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(LevelResultRules, AWinPaysForOneStarAtLeast) {
  EXPECT_EQ(winStars(0), 1);
  EXPECT_EQ(winStars(1), 1);
  EXPECT_EQ(winStars(3), 3);
}

TEST(LevelResultRules, InterstitialAfterAWinByTheLevelItLeadsTo) {
  struct Case {
    int level;
    bool shown;
  };
  // Interstitials start at level 6, with gaps at 20 and 22 between levels that show one. With the
  // second argument true, none of these levels shows one.
  for (const Case c : {Case{2, false}, Case{3, false}, Case{5, false}, Case{6, true}, Case{11, true}, Case{16, true},
                       Case{20, false}, Case{21, true}, Case{22, false}, Case{23, true}, Case{39, true}, Case{40, true},
                       Case{41, true}, Case{2400, true}}) {
    EXPECT_EQ(interstitialAfterWin(c.level, false), c.shown) << c.level;
    EXPECT_FALSE(interstitialAfterWin(c.level, true)) << c.level;
  }
}

TEST(LevelResultRules, InterstitialAfterALoseOrAGiveUp) {
  EXPECT_FALSE(interstitialAfterLose(5, false));
  EXPECT_TRUE(interstitialAfterLose(6, false));
  EXPECT_FALSE(interstitialAfterLose(6, true));
  EXPECT_TRUE(interstitialAfterGiveUp(6, 1));
  EXPECT_FALSE(interstitialAfterGiveUp(6, 2));
  // The fourth give-up shows one again after the first, a cycle of three.
  EXPECT_TRUE(interstitialAfterGiveUp(6, 4));
  EXPECT_FALSE(interstitialAfterGiveUp(5, 1));
}

TEST(LevelResultRules, AGiveUpLowersAStreak) {
  struct Case {
    int before;
    int after;
  };
  // Zero and the negative value stay as they are, and 8 is treated like 7, so both end at 5.
  for (const Case c : {Case{-1, -1}, Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{7, 5}, Case{8, 5}})
    EXPECT_EQ(streakAfterGiveUp(c.before), c.after) << c.before;
}

TEST(LevelResultRules, ABalanceNearTheLimitStopsThere) {
  constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(addedCoins(100, 50), 150);
  // A plain sum would overflow a signed 32-bit integer here, so the balance has to be clamped
  // before it is stored.
  EXPECT_EQ(addedCoins(MAX - 10, 50), MAX);
}

}  // namespace
