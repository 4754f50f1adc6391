// The wild and +5 buttons: what they put on the table, the pack offer of a
// second press, their refusals and the free tutorial use.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::ladder;
using table_test::level;
using table_test::TableFixture;

// Wild puts a new current card on the table and +5 refills the empty pile, and both change the
// game's state on the press while the cards are still moving. The tests therefore check cards,
// coins and history first, then step the clock to see when cards appear, land and accept taps. A
// level with a single draw card is used where +5 is needed, because the opening draw then leaves
// the pile empty.
constexpr int C = CardColor::Club, S = CardColor::Spade;

TEST(GameControlWild, AWildCardFliesOntoTheCurrentSpotAndTheButtonComesBack) {
  TableFixture t;
  DataManager::GetGameData().coin = 5000;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 100)}, 3, {fixedDraw(2, C, 3)}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* before = gc.curCard();
  ASSERT_TRUE(t.press(gc.boosterBar().wildBtn));
  EXPECT_TRUE(TableFixture::cuePlaying("buy_wild"));
  EXPECT_EQ(gc.boosterBar().coinNum, 5000 - gc.boosterBar().wildStartCost);
  Card* wild = gc.curCard();
  // The wild is already the current card while it is still at x = 278. The old card stays on the
  // table until the flight ends, and is hidden only then.
  ASSERT_NE(wild, before);
  EXPECT_EQ(wild->m_specialType(), CardSpecial::Wild);
  EXPECT_EQ(wild->m_image->sprite(), "card/wild");
  EXPECT_EQ(wild->node()->position(), engine::Vec2(278, gc.curPosY));
  // The panel is up and the wild button is gone for the 0.75 s of the animation.
  EXPECT_TRUE(gc.panel->active());
  EXPECT_FALSE(gc.boosterBar().wildBtn->active());
  EXPECT_TRUE(gc.boosterBar().undoBtn->active());  // the wild card is in the history
  t.app.advance(0.75f + FRAME);
  EXPECT_FALSE(gc.panel->active());
  EXPECT_TRUE(gc.boosterBar().wildBtn->active());
  t.app.advance(0.1f);
  EXPECT_EQ(wild->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
  EXPECT_FALSE(before->node()->active());
  // The 9 does not play on the opening 3, so this holds only because the wild is now the current
  // card.
  EXPECT_TRUE(gc.checkPickCard(*gc.gameCards()[0]));
}

// Level 10 is the last without the offer and level 11 the first with it. In both, the second press
// still delivers a wild and is charged, so two prices are gone from the 10000 coins.
TEST(GameControlWild, TheSecondPressAboveLevelTenAlsoOpensTheWildPackOffer) {
  for (int n : {10, 11}) {
    TableFixture t;
    t.levels.write("templates/package/wildcard.json", R"({"name": "wildcard", "type": "Node", "size": [100, 100]})");
    DataManager::GetGameData().coin = 10000;
    GameControl& gc = t.start(level(ladder(2, 9, S), 3, {fixedDraw(2, C, 3)}), n);
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.press(gc.boosterBar().wildBtn));
    ASSERT_TRUE(t.untilIdle());
    EXPECT_FALSE(gc.node()->find("wildcard"));
    // Without this play the wild would still be the current card and the second press would be
    // refused.
    ASSERT_TRUE(t.tap(gc.gameCards()[0]));  // anything covers a wild
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.press(gc.boosterBar().wildBtn));
    EXPECT_EQ(gc.node()->find("wildcard") != nullptr, n > 10) << n;
    EXPECT_EQ(gc.curCard()->m_specialType(), CardSpecial::Wild) << n;
    EXPECT_EQ(gc.boosterBar().coinNum, 10000 - 2 * gc.boosterBar().wildStartCost) << n;
  }
}

// The draw list makes the opening card itself a wild.
TEST(GameControlWild, OnAWildCardThePressIsRefusedWithAShake) {
  TableFixture t;
  DataManager::GetGameData().coin = 5000;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 100)}, 3, {"2#100"}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* wild = gc.curCard();
  ASSERT_TRUE(t.press(gc.boosterBar().wildBtn));
  EXPECT_TRUE(TableFixture::cuePlaying("nopick"));
  EXPECT_EQ(gc.curCard(), wild);
  EXPECT_EQ(gc.boosterBar().coinNum, 5000);
  // A refused press leaves this counter at 0, so it does not bring the pack offer closer.
  EXPECT_EQ(gc.boosterBar().clickWildBtn, 0);
}

// Undo and wild wait for every flight to land; +5 does not.
TEST(GameControlBoosters, UndoAndWildRefuseWhileACardFliesAndAdd5DoesNot) {
  TableFixture t;
  DataManager::GetGameData().coin = 10000;
  GameControl& gc = t.start(level(ladder(2, 2, S), 1, {fixedDraw(0, C, 1)}), 6);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(gc.boosterBar().add5Btn->active());  // the pile ran out at the opening draw
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  // The clock is not moved after the tap, so one card is still counted as in flight during the
  // presses below.
  ASSERT_EQ(gc.clickNum, 1);
  Card* flying = gc.curCard();
  // press() succeeds even though the undo is refused: it shows that the button took the press, and
  // the unchanged card and balance show the refusal.
  ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
  ASSERT_TRUE(t.press(gc.boosterBar().wildBtn));
  EXPECT_EQ(gc.curCard(), flying);
  EXPECT_EQ(gc.boosterBar().coinNum, 10000);
  ASSERT_TRUE(t.press(gc.boosterBar().add5Btn));
  // The five cards belong to the pile at once, before their own flight has begun.
  EXPECT_EQ(gc.drawCards().size(), 5u);
  EXPECT_FALSE(gc.boosterBar().add5Btn->active());
}

TEST(GameControlAdd5, FiveCardsFlyOntoTheEmptyPileAndTheTopOneTakesTaps) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 100)}, 1, {fixedDraw(0, C, 3)}), 6);
  ASSERT_TRUE(t.untilIdle());
  // Two flags share this name with opposite senses: in the booster bar true means the next +5 is
  // free, in the game data true means the free one has been used. The press must flip the first to
  // false and the second to true.
  ASSERT_TRUE(gc.boosterBar().freeAdd5);  // the first +5 is the tutorial's free one
  EXPECT_EQ(gc.boosterBar().add5Btn->parent(), gc.gameNode.get()) << "its tip lifted the button over the dim panel";
  ASSERT_TRUE(t.press(gc.boosterBar().add5Btn));
  // No coins were given to this test, so the +5 could not have been paid for.
  EXPECT_EQ(gc.boosterBar().coinNum, 0);
  EXPECT_TRUE(DataManager::GetGameData().freeAdd5);
  EXPECT_FALSE(gc.boosterBar().freeAdd5);
  EXPECT_EQ(gc.boosterBar().add5Btn->parent(), gc.boosterBar().bottomBg.get()) << "back in the bottom bar";
  // The list is copied, so the indexes below keep pointing at these five cards.
  const std::vector<Card*> pile = gc.drawCards();
  ASSERT_EQ(pile.size(), 5u);
  EXPECT_FALSE(pile[4]->node()->active());
  t.app.advance(0.4f + FRAME);
  EXPECT_TRUE(pile[4]->node()->active());
  // The top card shows after 0.4 s but takes taps only by 0.9 s, so it cannot be drawn while the
  // pile is still being laid out.
  EXPECT_FALSE(pile[4]->canClick);
  t.app.advance(0.5f);
  EXPECT_TRUE(pile[4]->canClick);
  // The cards end up 15 apart, from x = -165 at the bottom to -105 for the top one.
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(pile[static_cast<size_t>(i)]->node()->position().x, -165 + 15 * i, 0.01) << i;
}

}  // namespace
