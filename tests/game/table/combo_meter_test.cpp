// The combo meter on the screen: the match cues of a streak, what it pays,
// the dots and their flight, a full meter's reward and the wild-button hint.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::ladder;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

TEST(GameControlCombo, ATwelveMatchStreakClimbsTheCuesIntoTheFireSeries) {
  TableFixture t;
  // On level 1 the meter is off, so only the streak pays: 1 + 2 + ... + 12.
  GameControl& gc = t.start(level(ladder(12, 2, S), 3, {fixedDraw(2, C, 1)}), 1);
  ASSERT_TRUE(t.untilIdle());
  for (int m = 1; m <= 12; ++m) {
    ASSERT_TRUE(t.tap(gc.gameCards()[static_cast<size_t>(m - 1)])) << m;
    const std::string cue = m <= 10 ? "match_card" + std::to_string(m) : "match_card_fire" + std::to_string(m);
    EXPECT_TRUE(TableFixture::cuePlaying(cue)) << cue;
    t.app.advance(0.1f);
  }
  EXPECT_EQ(gc.model().counters.scoreNum, 78);
  EXPECT_EQ(gc.model().counters.totalMatchNum, 78);
  t.app.advance(2);
  EXPECT_TRUE(gc.comboMeter().hitDotList.empty());  // no dots and no reward on level 1
  EXPECT_FALSE(gc.comboMeter().comboBar->active());
  EXPECT_EQ(gc.comboMeter().comboRewardsPending, 0);
}

TEST(GameControlCombo, AMatchDropsCoinsIntoTheBalanceAndFliesADotToTheMeter) {
  TableFixture t;
  GameControl& gc = t.start(level(ladder(2, 2, H), 3, {fixedDraw(2, C, 1)}), 6);
  ASSERT_TRUE(t.untilIdle());
  engine::Node* coins = gc.comboMeter().coinAddObj->parent();
  const size_t before = coins->childCount();
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_EQ(gc.comboMeter().hitDotList.size(), 1u);
  engine::Node* dot = gc.comboMeter().hitDotList[0].get();
  EXPECT_FALSE(dot->active());
  EXPECT_EQ(dot->position(), engine::Vec2(25.6f - 9, 0));
  EXPECT_EQ(dynamic_cast<engine::Image*>(dot)->sprite(), "ui/combo_dot_red");
  EXPECT_TRUE(gc.gameNode->find("flydot"));
  t.app.advance(0.35f + FRAME);
  EXPECT_TRUE(TableFixture::cuePlaying("add_gold"));
  EXPECT_EQ(coins->childCount(), before + 1);  // one coin for a streak of one
  t.app.advance(0.3f);
  EXPECT_TRUE(dot->active());  // it popped in when the flying dot arrived
  t.app.advance(0.2f);
  EXPECT_FALSE(gc.gameNode->find("flydot"));
}

// Level 2 starts on the coins meter: four dots pay 20 coins won, 1.1 s after
// the fourth match; the fifth match is the first dot of a new meter, the
// card type its tutorial explains next.
TEST(GameControlCombo, TheFourthDotOfACoinMeterPaysTwentyAndTheFifthStartsOver) {
  TableFixture t;
  GameControl& gc = t.start(level(ladder(5, 2, S), 3, {fixedDraw(2, C, 1)}), 2);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_EQ(gc.model().counters.hitType, 2);
  for (int key = 0; key < 4; ++key) {
    ASSERT_TRUE(t.tap(gc.gameCards()[static_cast<size_t>(key)]));
    if (key < 3) {
      t.app.advance(0.7f);  // the tip after the second card comes 0.6 s later
      t.continueTip();
      ASSERT_TRUE(t.untilIdle());
    }
  }
  EXPECT_EQ(gc.model().counters.hitType, 1) << "the tutorial's step 5 turns the meter to cards";
  EXPECT_EQ(gc.gameGrade->gradeStep, 6);
  EXPECT_EQ(gc.model().counters.hitNums, 0);
  EXPECT_TRUE(gc.comboMeter().hitDotList.empty());
  EXPECT_EQ(gc.comboMeter().comboRewardsPending, 1);
  EXPECT_EQ(gc.model().counters.totalMatchNum, 10);
  EXPECT_EQ(gc.comboMeter().dotBg.as<engine::Image>()->sprite(), "ui/combo_bg2");
  t.app.advance(1.1f + FRAME);
  EXPECT_EQ(gc.model().counters.totalMatchNum, 30);
  EXPECT_TRUE(TableFixture::cuePlaying("hit_coin"));
  EXPECT_EQ(gc.comboMeter().comboRewardsPending, 0);
  const int32_t type = gc.model().counters.hitType;
  EXPECT_EQ(gc.comboMeter().dotBg.as<engine::Image>()->sprite(), "ui/combo_bg" + std::to_string(type));
  EXPECT_NEAR(gc.comboMeter().hitRewardBg->position().x, type * -25.6f + 5, 1e-3);
  ASSERT_TRUE(t.continueTip()) << "the fourth card's tip";
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[4]));
  EXPECT_EQ(gc.model().counters.hitNums, 1);
  EXPECT_EQ(gc.comboMeter().hitDotList.size(), 1u);
}

TEST(GameControlCombo, ACardRewardFliesIntoThePileAndTheBotWaitsForIt) {
  TableFixture t;
  GameControl& gc = t.start(level(ladder(5, 2, S), 4, {fixedDraw(3, C, 1)}), 6);
  ASSERT_TRUE(t.untilIdle());
  gc.comboMeter().setHitType(1);
  for (int key = 0; key < 5; ++key) {
    ASSERT_TRUE(t.tap(gc.gameCards()[static_cast<size_t>(key)]));
    t.app.advance(0.7f);
  }
  EXPECT_FALSE(AutoplayBot::boardIdle(gc));  // the reward is still to come
  EXPECT_EQ(gc.drawCards().size(), 3u);
  t.app.advance(0.4f + FRAME);
  EXPECT_TRUE(TableFixture::cuePlaying("hit_card"));
  EXPECT_EQ(gc.drawCards().size(), 4u);
  EXPECT_EQ(gc.drawPile().addCarding, 1);
  ASSERT_TRUE(t.untilIdle());
  EXPECT_EQ(gc.drawPile().addCarding, 0);
}

TEST(GameControlCombo, OneMatchShortAndStuckTheWildButtonWiggles) {
  for (int n : {7, 8}) {
    TableFixture t;
    GameControl& gc = t.start(level({card(0, 2, S, -100, 100), card(1, 3, S, 0, 100), card(2, 4, S, 100, 100),
                                     card(3, 9, H, 250, 100)},
                                    3, {fixedDraw(2, C, 1)}),
                              n);
    ASSERT_TRUE(t.untilIdle());
    gc.comboMeter().setHitType(2);
    for (int key = 0; key < 3; ++key) {
      t.app.advance(0.1f);
      ASSERT_TRUE(t.tap(gc.gameCards()[static_cast<size_t>(key)]));
    }
    t.app.advance(0.5f + FRAME);
    EXPECT_EQ(TableFixture::cuePlaying("streak22"), n == 8) << n;  // the hint starts on level 8
    t.app.advance(0.3f);
    EXPECT_EQ(gc.boosterBar().wildBtn->scale().x > 1.1f, n == 8) << n;
  }
}

}  // namespace
