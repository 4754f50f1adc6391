// The streak and the combo meter on the bare model: what a match pays, when
// the meter is full, the next type, the rewards and what a draw takes.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::fixedDraw;
using table_test::ladder;
using table_test::level;
using Table = table_test::ModelTable;

constexpr int C = CardColor::Club, S = CardColor::Spade;

// Twelve face-up cards 2, 3, ... K, A on an A: one streak of twelve.
MapData twelve() { return level(ladder(12, 2, S), 3, {fixedDraw(2, C, 1)}); }

void playAll(Table& t, int count) {
  for (CardId id = 0; id < count; ++id) {
    ASSERT_TRUE(t.model.canPlay(id)) << id;
    t.model.play(id);
  }
}

TEST(TableModelCombo, EveryMatchPaysTheStreakLengthOnLevelOneWithoutAMeter) {
  Table t(1);
  t.start(twelve());
  playAll(t, 12);
  EXPECT_EQ(t.model.counters.scoreNum, 78);  // 1 + 2 + ... + 12
  EXPECT_EQ(t.model.counters.totalMatchNum, 78);
  EXPECT_EQ(t.model.counters.hitNums, 12);   // counted, but no reward is ever due
  EXPECT_EQ(t.model.counters.longestStreak, 12);
}

TEST(TableModelCombo, AFullMeterEarnsItsTypeAndStartsOverWithANewType) {
  struct Case {
    int32_t type;
    int32_t target;
  };
  for (const Case c : {Case{0, 6}, Case{1, 5}, Case{2, 4}}) {
    Table t(6);
    t.start(twelve());
    t.model.setHitType(c.type);
    PlayResult last;
    for (CardId id = 0; id < c.target; ++id) {
      last = t.model.play(id);
      if (id + 1 < c.target) {
        EXPECT_EQ(last.meter.reward, -1) << c.type;
      }
    }
    EXPECT_EQ(last.meter.reward, c.type);
    EXPECT_EQ(t.model.counters.hitNums, 0);
    EXPECT_EQ(t.model.counters.offIndex, 0);
    t.model.startNextMeter();
    const PlayResult next = t.model.play(c.target);  // the first dot of the new meter
    EXPECT_EQ(next.meter.reward, -1);
    EXPECT_EQ(t.model.counters.hitNums, 1);
  }
}

TEST(TableModelCombo, TheNextTypeIsNeverAWildBelowLevelFiveAndFollowsLevelTwosTutorial) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Table t(4, seed);
    t.start(twelve());
    t.model.setHitType(2);
    playAll(t, 4);
    t.model.startNextMeter();
    EXPECT_NE(t.model.counters.hitType, 0) << seed;
  }
  struct Case {
    int32_t step;
    int32_t type;
    int32_t stepAfter;
  };
  for (const Case c : {Case{5, 1, 6}, Case{6, 2, 6}, Case{9, 2, 9}}) {
    Table t(2);
    t.start(twelve());
    t.model.setHitType(2);
    int32_t step = c.step;
    playAll(t, 4);
    t.model.startNextMeter(&step);
    EXPECT_EQ(t.model.counters.hitType, c.type) << c.step;
    EXPECT_EQ(step, c.stepAfter);
  }
}

TEST(TableModelCombo, TheRewardsGoIntoThePileOrTheCoinsWon) {
  Table t(6);
  t.start(level(ladder(3, 2, S), 4, {fixedDraw(3, C, 1)}));
  const int32_t coins = t.model.counters.totalMatchNum;
  EXPECT_FALSE(t.model.giveMeterReward(2));
  EXPECT_EQ(t.model.counters.totalMatchNum, coins + 20);
  const auto wild = t.model.giveMeterReward(0);
  ASSERT_TRUE(wild);
  EXPECT_EQ(t.model.card(wild->card).specialType, CardSpecial::Wild);
  const auto card = t.model.giveMeterReward(1);
  ASSERT_TRUE(card);
  EXPECT_EQ(t.model.card(card->card).point, 0);  // dealt when drawn
  EXPECT_EQ(t.model.pile().size(), 5u);
}

TEST(TableModelCombo, UndoingTheDrawThatBrokeAStreakRestoresItsDotsButNotTheStreak) {
  Table t(6);
  t.start(level(ladder(3, 2, S), 4, {fixedDraw(3, C, 1), fixedDraw(2, C, 9)}));
  t.model.setHitType(0);
  t.model.play(0);
  t.model.play(1);
  const DrawResult drawn = t.model.draw();
  EXPECT_EQ(drawn.dotsTaken, 2);
  const UndoResult undone = t.model.undo();
  EXPECT_EQ(undone.dotsRestored, 2);
  EXPECT_EQ(t.model.counters.hitNums, 2);
  EXPECT_EQ(t.model.counters.matchNums, 0);
  const PlayResult next = t.model.play(2);
  EXPECT_EQ(next.streak, 1);  // the first of a new streak for cues, coins and score
  EXPECT_EQ(t.model.counters.hitNums, 3);
}

}  // namespace
