// The pre-level step on the screen (the win streak's tools and their banner,
// the season pass's cards), tableau cards taken away, and the in-level video box.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/state/time_manger.h"
#include "game/table/ad_box.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::ladder;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, S = CardColor::Spade;

// Four face-up ordinary cards that nothing plays on, over a pile of three.
MapData fourStill() { return level(ladder(4, 5, S), 4, {fixedDraw(3, C, 11)}); }

// Runs frames until the board shows a node of that name; the game time then, or -1.
double untilShown(TableFixture& t, const char* name, double limit = 10) {
  const double end = t.now() + limit;
  while (t.now() < end) {
    t.app.advanceFrames(1);
    if (t.gc().gameNode->find(name)) return t.now();
  }
  return -1;
}

TEST(GameControlExtraCards, AFourWinStreakOnLevel40BringsOneCardAndTakesOneAway) {
  TableFixture t;
  TimeManger::GetTimeInfo().winCount = 4;
  GameControl& gc = t.start(fourStill(), 40);
  const double start = untilShown(t, "bringToolBg");
  ASSERT_GT(start, 0);
  EXPECT_TRUE(gc.panel->active());
  EXPECT_TRUE(gc.gameNode->find("bringToolBg/no.2")->active());
  t.advanceTo(start - gc.startTime + 0.9 + FRAME);
  EXPECT_EQ(gc.drawCards().size(), 4u);  // one more card, at a random place
  t.advanceTo(start - gc.startTime + 1.5 - FRAME);
  EXPECT_TRUE(gc.gameCards()[0]);
  t.advanceTo(start - gc.startTime + 1.5 + FRAME);
  EXPECT_FALSE(gc.gameCards()[0]);  // the first face-up ordinary card, 0.6 s after the card
  EXPECT_TRUE(gc.gameCards()[1]);
  t.app.advance(1.5f);
  EXPECT_FALSE(gc.gameNode->find("bringToolBg"));
  EXPECT_FALSE(gc.panel->active());
  EXPECT_TRUE(AutoplayBot::boardIdle(gc));
}

// A card the streak takes away hands its balloon to the counter.
TEST(GameControlExtraCards, ATakenCardsBalloonFliesToTheCounter) {
  TableFixture t;
  TimeManger::GetTimeInfo().winCount = 4;
  GameControl& gc = t.start(fourStill(), 40);
  ASSERT_GT(untilShown(t, "bringToolBg"), 0);
  gc.model().card(0).isDiamond = true;
  Card* taken = gc.gameCards()[0];
  engine::Node* balloon = taken->diamondObj;
  ASSERT_TRUE(balloon);
  t.app.advance(1.5f + FRAME);
  ASSERT_FALSE(gc.gameCards()[0]);
  EXPECT_EQ(taken->diamondObj, nullptr) << "the screen owns the marker now";
  EXPECT_EQ(balloon->parent(), gc.node());
  EXPECT_EQ(engine::Prefs::global().getInt("grade_gem"), 1);
  t.app.advance(1);
  EXPECT_EQ(gc.diamondNum, 1);
}

TEST(GameControlExtraCards, NoStreakToolsUpToLevel31) {
  TableFixture t;
  TimeManger::GetTimeInfo().winCount = 4;
  GameControl& gc = t.start(fourStill(), 31);
  EXPECT_LT(untilShown(t, "bringToolBg", 4), 0);
  EXPECT_EQ(gc.drawCards().size(), 3u);
  EXPECT_EQ(gc.cardsLeft(), 4);
}

TEST(GameControlExtraCards, ASeasonPassBringsThreeCardsOnAMapLevelAndNoneInAChallenge) {
  for (bool challenge : {false, true}) {
    TableFixture t;
    TimeManger::GetTimeInfo().buyGoldPass = true;
    t.levels.write("challenge_maps/map1.json", mapDataToJson(fourStill()).dump());
    ConstValue::isChallenge = challenge;
    DataManager::GetGameData().challengeLevel = 1;
    GameControl& gc = t.start(fourStill(), 6);
    const double shown = untilShown(t, "GoldPassAddCard", 4);
    EXPECT_EQ(shown > 0, !challenge);
    t.app.advance(2);
    EXPECT_EQ(gc.drawCards().size(), challenge ? 3u : 6u) << challenge;
    EXPECT_FALSE(gc.panel->active());
    ConstValue::isChallenge = false;
  }
}

TEST(GameControlExtraCards, WithoutAFaceUpOrdinaryCardNothingIsTakenAway) {
  TableFixture t;
  GameControl& gc =
      t.start(level({card(0, 0, 1, -100, 0, {}, CardSpecial::Wild), card(1, 5, S, 100, 0, {2}), card(2, 0, 1, 100, 60, {}, CardCode::Hammer)},
                    3, {fixedDraw(2, C, 11)}),
              6);
  ASSERT_TRUE(t.untilIdle());
  gc.remove3Card(2);
  t.app.advance(1);
  EXPECT_EQ(gc.cardsLeft(), 3);
}

TEST(GameControlExtraCards, TakingTheLastCardAwayWinsAndUncoversOnlyAfterItFaded) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 5, S, 0, 0, {1}), card(1, 9, S, 0, 60)}, 3, {fixedDraw(2, C, 2)}), 6);
  ASSERT_TRUE(t.untilIdle());
  gc.remove3Card(1);
  EXPECT_FALSE(gc.gameCards()[1]);
  EXPECT_TRUE(gc.model().card(0).covered());
  t.app.advanceFrames(1);
  EXPECT_TRUE(TableFixture::cuePlaying("remove"));
  EXPECT_TRUE(gc.gameNode->find("zhuaheng"));
  t.app.advance(0.4f + 0.2f);  // the claws, then the fade
  EXPECT_FALSE(gc.model().card(0).covered());
  t.app.advance(0.2f + FRAME);
  EXPECT_FALSE(gc.view(1));  // destroyed
  ASSERT_TRUE(gc.gameCards()[0]->isFaceUp());
  gc.remove3Card(1);
  EXPECT_TRUE(gc.boardCleared());
  EXPECT_TRUE(gc.panel->active());
  EXPECT_GE(gc.endTime, 0);
}

// The box comes with the draw that leaves five cards, once, from level 15.
TEST(GameControlExtraCards, TheVideoBoxIsOfferedOnceOnTheDrawThatLeavesFiveCards) {
  for (int n : {14, 15}) {
    TableFixture t;
    GameControl& gc = t.start(level(ladder(1, 5, S), 10, {fixedDraw(9, C, 11)}), n);
    ASSERT_TRUE(t.untilIdle());
    for (size_t left = 8; left >= 3; --left) {
      ASSERT_TRUE(t.tap(gc.drawCards().back()));
      EXPECT_EQ(gc.adbox->active(), n == 15 && left <= 5) << n << " " << left;
      EXPECT_EQ(gc.alreadyShowAd, n == 15 && left <= 5 ? 1 : 0);
      ASSERT_TRUE(t.untilIdle());
    }
  }
}

TEST(GameControlExtraCards, TheVideoBoxFliesToItsCornerAndPaysThreeCardsForAWatchedVideo) {
  TableFixture t;
  GameControl& gc = t.start(level(ladder(1, 5, S), 7, {fixedDraw(6, C, 11)}), 20);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  auto* button = gc.adbox->find<engine::Button>("btn");
  EXPECT_FALSE(button->interactable());
  t.app.advance(1.2f + FRAME);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(gc.adbox->position(), engine::Vec2(-305, -474));
  ASSERT_TRUE(t.untilIdle());

  // No video loaded: the notice shows and nothing is paid.
  ASSERT_TRUE(t.press(gc.adbox->find("btn")));
  EXPECT_TRUE(gc.node()->find("noadtxt"));
  EXPECT_EQ(gc.alreadyShowAd, 1);
  // A video that paid: 0.1 s later the box flies to the centre, and three cards follow.
  const size_t pile = gc.drawCards().size();
  gc.adbox->getComponent<AdBox>()->onCompleteCallBack();
  t.app.advance(0.1f + 1.0f + 0.5f + FRAME);
  EXPECT_EQ(gc.alreadyShowAd, 2);
  EXPECT_EQ(gc.drawCards().size(), pile + 3);
  EXPECT_FALSE(gc.adbox);
  ASSERT_TRUE(t.untilIdle());
}

}  // namespace
