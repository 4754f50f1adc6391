/*
 * Checks how a score turns into stars and what a win adds to the model's coins and points. The
 * last test runs the end of a won game in order: the win bonus first, then one burn for each card
 * left in the pile.
 */
#include "game/table/rules/level_score.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/table_model.h"

namespace {

TEST(LevelScore, StarsLightAtTheirThresholds) {
  struct Case {
    int score;
    int stars;
  };
  for (const Case c : {Case{0, 0}, Case{48, 0}, Case{49, 1}, Case{72, 1}, Case{73, 2}, Case{95, 2}, Case{96, 3},
                       Case{400, 3}})
    EXPECT_EQ(starsForScore(c.score), c.stars) << c.score;
}

TEST(LevelScore, TheFirstNineLevelsScoreMoreForTheWin) {
  EXPECT_EQ(winScore(1), 90);
  EXPECT_EQ(winScore(9), 90);
  EXPECT_EQ(winScore(10), 10);
  EXPECT_FALSE(isTeachingLevel(0));
  EXPECT_FALSE(isTeachingLevel(10));
}

TEST(LevelScore, AWinWithThreePileCardsAddsFortyFiveCoinsAndThirtyPoints) {
  engine::Random stream(1);
  EngineRuleRandom random(stream);
  TableModel model(random, 12);
  model.counters.totalMatchNum = 7;
  model.counters.scoreNum = 7;
  model.addWinBonus();
  EXPECT_EQ(model.counters.totalMatchNum, 7 + 5);
  EXPECT_EQ(model.counters.scoreNum, 7 + 10);
  // Each burnt card adds 10 points, while its coins start at 10 and grow by 5: 10 + 15 + 20 = 45.
  for (int i = 0; i < 3; ++i) model.burnPileCard(i);
  EXPECT_EQ(model.counters.totalMatchNum, 7 + 5 + 10 + 15 + 20);
  EXPECT_EQ(model.counters.scoreNum, 7 + 10 + 30);
}

}  // namespace
