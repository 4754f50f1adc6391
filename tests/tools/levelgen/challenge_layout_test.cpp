// A challenge level ships the layout on which the target player most often
// clears both the board and the layouts' streak, among builds from the
// families of its group, and it still holds every rule a built level holds.
#include "tools/levelgen/challenge_layout.h"

#include <gtest/gtest.h>

#include "game/table/rules/challenge_config.h"
#include "tools/levelgen/challenge_rating.h"
#include "tools/levelgen/seeds.h"

namespace {

int streakWins(const BuiltLevel& built, const LevelOrder& order, const BuildEffort& effort) {
  return rateChallenge(built.map, order.rulesLevel, layoutStreak(),
                       {.deals = effort.deals, .seed = mixSeed(order.seed, 77), .threads = 1})
      .challenge.wins;
}

TEST(ChallengeLayout, ShipsTheBuildWhoseBoardAndStreakAreWonMostOften) {
  // Challenge 35, on page 4.
  LevelOrder order;
  order.number = 35;
  order.challenge = true;
  order.rulesLevel = challengeRulesLevel(order.number);
  order.band = challengeBand(order.number);
  order.seed = mixSeed(mixSeed(1, 35), 2);
  const BuildEffort effort{.deals = 80, .proofDeals = 20};
  DealSolver solver;
  const BuiltLevel chosen = buildChallengeLevel(order, solver, effort);
  ASSERT_FALSE(chosen.map.gameCardList.empty());
  EXPECT_TRUE(chosen.faults.empty());
  EXPECT_GE(chosen.rating.winRate, order.band.low);
  EXPECT_LE(chosen.rating.winRate, order.band.high);
  const int chosenWins = streakWins(chosen, order, effort);
  for (int first : {0, 5}) {
    order.firstFamily = first;
    const BuiltLevel other = buildLevel(order, solver, effort);
    if (other.faults.empty()) {
      EXPECT_GE(chosenWins, streakWins(other, order, effort)) << other.family;
    }
  }
}

}  // namespace
