/*
 * Checks what a winning streak brings: extra cards, cards taken away, and the animation and
 * waiting times that go with them. A second test covers the condition under which a streak counts
 * at all.
 */
#include "game/table/rules/streak_tools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StreakTools, LongerStreaksBringMoreCardsTakeMoreAwayAndAnimateLonger) {
  struct Case {
    int32_t wins;
    int32_t cards, removed;
    float after;
    const char* animation;
    float wait;
  };
  // The steps lie at 3, 6 and 7 wins, and 30 wins give no more than 7 do.
  const Case cases[] = {
      {1, 1, 0, 0, "", 0.1f},        {2, 1, 0, 0, "", 0.1f},        {3, 1, 1, 0.6f, "no.2", 1.0f},
      {5, 1, 1, 0.6f, "no.2", 1.0f}, {6, 2, 1, 0.8f, "no.3", 1.2f}, {7, 2, 2, 0.8f, "no.4", 1.4f},
      {30, 2, 2, 0.8f, "no.4", 1.4f},
  };
  for (const Case& c : cases) {
    const StreakTools t = streakToolsFor(c.wins);
    EXPECT_EQ(t.extraCards, c.cards) << c.wins;
    EXPECT_EQ(t.removed, c.removed) << c.wins;
    EXPECT_FLOAT_EQ(t.removeAfter, c.after) << c.wins;
    EXPECT_EQ(std::string(t.animation), c.animation) << c.wins;
    EXPECT_FLOAT_EQ(t.closingWait, c.wait) << c.wins;
  }
}

TEST(StreakTools, OnlyAboveTheStreakLevelAndAfterAWin) {
  EXPECT_TRUE(streakToolsApply(32, 31, 1));
  // The level must be above 31, so reaching it is not enough, even with four wins.
  EXPECT_FALSE(streakToolsApply(31, 31, 4));
  EXPECT_FALSE(streakToolsApply(40, 31, 0));
  EXPECT_FALSE(streakToolsApply(40, 31, -1));  // a fresh save has no streak yet
}

}  // namespace
