/*
 * Exercises a card table from the deal to the last draw: how values and covers are set up, when
 * the opening draw happens, which taps are accepted or refused, and what a level that cannot be
 * loaded leads to. A test describes a small level in code, starts it through the fixture and then
 * moves a simulated clock, so its checks fall at exact moments of the animation. Tests that tap
 * first let the table go idle, because input is blocked until the deal has finished. The outcome
 * is read both from the model (counters, deck, cover lists) and from the scene nodes.
 */
#include "game/table/game_control.h"

#include <gtest/gtest.h>

#include "game/frame/utils.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int S = CardColor::Spade, C = CardColor::Club, H = CardColor::Heart;

// Time of the opening draw: after the deal and the opening flips.
double openingDraw(const GameControl& gc, int uncovered) {
  // Each pile and board card adds 0.05 s and each uncovered card 0.1 s, on top of a fixed 0.4 s.
  // One pile card and two open board cards give 3 * 0.05 + 0.4 + 0.2 = 0.75 s.
  return (gc.mapData.drawCardSize + static_cast<double>(gc.mapData.gameCardList.size())) * 0.05 + 0.4 +
         uncovered * 0.1;
}

// Both slots ask for the 5 of hearts, but the deck holds it once, so the second slot has to take
// some other card.
TEST(GameControlDeal, AFixedCardThatOccursTwiceIsRandomTheSecondTime) {
  TableFixture t(3);
  GameControl& gc = t.start(level({card(0, 5, H, -100, 0), card(1, 5, H, 100, 0)}, 3), 6);
  Card* first = gc.gameCards()[0];
  Card* second = gc.gameCards()[1];
  EXPECT_EQ(first->m_point(), 5);
  EXPECT_EQ(first->m_color(), H);
  EXPECT_FALSE(second->m_point() == 5 && second->m_color() == H);
  EXPECT_NE(second->m_point(), 0);  // dealt from the deck at once
  const auto& deck = gc.model().deck().cards();
  EXPECT_EQ(std::count(deck.begin(), deck.end(), cardNumber(H, 5)), 0);
  // 52 less the two board cards: the three pile cards have not taken a value from the deck yet.
  EXPECT_EQ(deck.size(), 50u);
}

// The list given to a card names the cards lying on it. The model keeps the link both ways: a
// count of covers on the lower card and a list of what lies below on the upper one.
TEST(GameControlDeal, CoverListsAndDrawingOrder) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 3, S, 0, 0, {1, 0, 2}), card(1, 4, S, -40, 20), card(2, 6, S, 40, 20)}, 4), 6);
  EXPECT_EQ(gc.model().card(0).aboveCount, 2);  // the 0 entry is ignored
  EXPECT_EQ(gc.model().card(1).below.size(), 1u);
  ASSERT_EQ(gc.drawCards().size(), 4u);
  engine::Node* board = gc.gameNode.get();
  // Sibling order is drawing order, so pile cards come before board cards, and a covered card
  // before the card that covers it. A wrong order would show the lower card on top.
  EXPECT_LT(gc.drawCards()[3]->node()->siblingIndex(), gc.gameCards()[0]->node()->siblingIndex());
  EXPECT_LT(gc.gameCards()[0]->node()->siblingIndex(), gc.gameCards()[2]->node()->siblingIndex());
  EXPECT_EQ(gc.gameCards()[2]->node()->parent(), board);
  t.advanceTo(openingDraw(gc, 2) + 1);
  EXPECT_TRUE(gc.gameCards()[1]->isFaceUp());
  EXPECT_TRUE(gc.gameCards()[2]->canClick);
  EXPECT_FALSE(gc.gameCards()[0]->isFaceUp());
  EXPECT_EQ(gc.gameCards()[2]->node()->position(), engine::Vec2(40, 20));
}

// The opening draw takes one of the 15 cards. The remaining 14 have 13 gaps between x = -300 and x
// = -105, which is 195 / 13 = 15 per gap, so the second card stands at -285.
TEST(GameControlDeal, FourteenPileCardsShareTheSpan) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 3, S, 0, 0)}, 15), 6);
  t.advanceTo(openingDraw(gc, 1) + 0.9);
  ASSERT_EQ(gc.drawCards().size(), 14u);
  EXPECT_NEAR(gc.drawCards()[0]->node()->position().x, -300, 0.01);
  EXPECT_NEAR(gc.drawCards()[13]->node()->position().x, -105, 0.01);
  EXPECT_NEAR(gc.drawCards()[1]->node()->position().x, -285, 0.01);
}

TEST(GameControlDeal, OneDrawCardLeadsToTheOutOfCardsStep) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 3, S, -80, 0), card(1, 9, S, 80, 0)}, 1), 6);
  const double draw = openingDraw(gc, 2);
  t.advanceTo(draw + 0.05);
  EXPECT_TRUE(gc.drawCards().empty());
  EXPECT_TRUE(gc.curCard());
  // The two checks bracket the moment the button appears: still hidden 0.28 s after the draw that
  // empties the pile, shown by 0.33 s.
  t.advanceTo(draw + 0.28);
  EXPECT_FALSE(gc.boosterBar().add5Btn->active());
  t.advanceTo(draw + 0.33);
  EXPECT_TRUE(gc.boosterBar().add5Btn->active());
}

TEST(GameControlDraw, TheSeventhDrawWithoutAMatchHelpsAndAFixedCardIsKept) {
  // With 6 fixed cards on top the 7th draw is open and gets the help card; with
  // 7 the 7th draw keeps its fixed card and the help card comes at the 8th.
  for (int fixedCount : {6, 7}) {
    TableFixture t(5);
    std::vector<std::string> fixed;
    // The pile is drawn from its highest index down, so index 9 is the opening draw. Six fixed
    // cards fill indices 9 to 4 and leave index 3 open for the seventh draw.
    for (int i = 0; i < fixedCount; ++i) fixed.push_back(fixedDraw(9 - i, C, 2));
    GameControl& gc = t.start(level({card(0, 7, S, 0, 100)}, 10, fixed), 6);
    ASSERT_TRUE(t.untilIdle());
    // Starts at 2 because the opening draw already used the first fixed card. A 2 never matches
    // the 7 on the board, so each draw counts as a miss.
    for (int draw = 2; draw <= fixedCount; ++draw) {
      ASSERT_TRUE(t.tap(gc.drawCards().back()));
      ASSERT_TRUE(t.untilIdle());
      EXPECT_EQ(gc.curCard()->m_point(), 2) << "draw " << draw << " is fixed";
    }
    EXPECT_EQ(gc.model().counters.missNum, fixedCount);
    ASSERT_TRUE(t.tap(gc.drawCards().back()));  // the first open position
    ASSERT_TRUE(t.untilIdle());
    // 8 is a neighbour of the board's 7, so the help card can be followed by a play. The miss
    // count then stands at 1 instead of growing further.
    EXPECT_EQ(gc.curCard()->m_point(), 8) << fixedCount;
    EXPECT_EQ(gc.model().counters.missNum, 1);
  }
}

TEST(GameControlDraw, HelpCardWrapsAndSkipsIce) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 13, S, -80, 0), card(1, 1, S, 80, 0)}, 3), 6);
  ASSERT_TRUE(t.untilIdle());
  EXPECT_EQ(rankOfNumber(gc.getRightCard()), 1);  // K gets an A
  gc.model().card(0).specialType = CardCode::Ice;
  EXPECT_EQ(rankOfNumber(gc.getRightCard()), 13);  // the ice card is skipped; A gets a K
}

TEST(GameControlDraw, AWildCurrentCardRefusesDrawsAColouredWildDoesNot) {
  struct Case {
    int value;
    bool draws;
  };
  for (const Case c : {Case{100, false}, Case{101, true}, Case{102, true}}) {
    TableFixture t;
    // The "2#" entry fixes pile index 2, the first to be drawn from three cards, so the table
    // opens with the wild as its current card and two cards left in the pile.
    GameControl& gc = t.start(level({card(0, 7, H, 0, 100, {1}), card(1, 9, S, 0, 140)}, 3,
                                    {"2#" + std::to_string(c.value)}),
                              6);
    ASSERT_TRUE(t.untilIdle());
    Card* wild = gc.curCard();
    ASSERT_TRUE(t.tap(gc.drawCards().back()));
    t.app.advance(0.5f);
    EXPECT_EQ(gc.drawCards().size(), c.draws ? 1u : 2u) << c.value;
    EXPECT_EQ(gc.curCard() == wild, !c.draws) << c.value;
  }
}

TEST(GameControlDraw, DrawingWhileACardIsPlayableWigglesAndStillDraws) {
  TableFixture t;
  // The opening card is an 8 and the board shows a 7, so a play exists at the moment of the draw.
  GameControl& gc = t.start(level({card(0, 7, S, 0, 100)}, 3, {fixedDraw(2, H, 8)}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* playable = gc.gameCards()[0];
  ASSERT_TRUE(gc.checkPickCard(*playable));
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  EXPECT_TRUE(TableFixture::cuePlaying("miss"));
  EXPECT_TRUE(playable->isShake);  // every playable card wiggles
  EXPECT_EQ(gc.drawCards().size(), 1u);
}

TEST(GameControlDraw, InTutorialModeADrawWhileACardIsPlayableIsRefused) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 7, S, 0, 100)}, 3, {fixedDraw(2, H, 8)}), 6);
  ASSERT_TRUE(t.untilIdle());
  gc.GuideSwitch = true;
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  EXPECT_TRUE(TableFixture::cuePlaying("miss"));
  EXPECT_EQ(gc.drawCards().size(), 2u);
  EXPECT_FALSE(gc.gameCards()[0]->isShake);  // arrows instead of the wiggle
  EXPECT_EQ(gc.hintArrows().jiantouList.size(), 1u);
  gc.hintArrows().hideGreadeTip();
  EXPECT_TRUE(gc.hintArrows().jiantouList.empty());
}

TEST(GameControlPlay, TappingACoveredFaceUpWildIsRefused) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 0, 1, 0, 0, {1}, CardSpecial::Wild), card(1, 9, S, 0, 60)}, 3), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* wild = gc.gameCards()[0];
  EXPECT_EQ(wild->m_image->sprite(), "card/wild");  // its face shows while covered
  Card* current = gc.curCard();
  // Set by hand so that the tap gets as far as the cover check instead of being dropped earlier.
  wild->canClick = true;  // even a card that takes taps is refused while covered
  ASSERT_TRUE(t.tap(wild));  // its lower part shows under the card on it
  EXPECT_TRUE(TableFixture::cuePlaying("nopick"));
  EXPECT_TRUE(gc.curCard() == current);
  EXPECT_TRUE(gc.gameCards()[0]);
  EXPECT_TRUE(wild->isShake);
  EXPECT_EQ(gc.clickNum, 0);
}

TEST(GameControlPlay, InTutorialModeARefusedTapPointsAtThePile) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 7, S, 0, 100)}, 3, {fixedDraw(2, C, 2)}), 6);
  ASSERT_TRUE(t.untilIdle());
  gc.GuideSwitch = true;
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  EXPECT_TRUE(gc.gameCards()[0]);
  // The flag remembers that the pile arrow was shown, which is why the second refused tap below
  // leaves the list at one arrow.
  EXPECT_TRUE(gc.hintArrows().hasShowDrawCardTip);
  ASSERT_EQ(gc.hintArrows().jiantouList.size(), 1u);
  EXPECT_NEAR(gc.hintArrows().jiantouList[0]->position().x, gc.drawCards().back()->node()->position().x, 0.01);
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));  // the pile arrow is shown once
  EXPECT_EQ(gc.hintArrows().jiantouList.size(), 1u);
}

// A 6 on a 7 fits by rank, so only the colour can cause the refusal. The levels on both sides of
// the limit run the same table to show that 69 refuses silently.
TEST(GameControlPlay, OnLevel70ARefusedAdjacentColourCardShowsTheToast) {
  for (int levelNumber : {69, 70}) {
    TableFixture t;
    GameControl& gc =
        t.start(level({card(0, 6, H, 0, 100, {}, CardSpecial::Red)}, 3, {fixedDraw(2, S, 7)}), levelNumber);
    ASSERT_TRUE(t.untilIdle());
    if (levelNumber == 70) {  // the colour-card introduction waits for "continue" first
      const auto next = gc.gameGrade->continuePoint();
      ASSERT_TRUE(next);
      t.app.tapAt(*next);
      t.app.advanceFrames(1);
    }
    // Shared static state: it is cleared just before the tap so that a true value afterwards can
    // only come from this refusal.
    Utils::isLoadAding = false;
    ASSERT_TRUE(t.tap(gc.gameCards()[0]));
    EXPECT_TRUE(gc.gameCards()[0]) << levelNumber;  // red colour card on a black 7: refused
    EXPECT_EQ(Utils::isLoadAding, levelNumber == 70);
  }
}

TEST(GameControlPlay, APlayFliesToTheCurrentSpotAndUncovers) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 4, S, 0, 0, {1}), card(1, 9, S, 0, 60)}, 3, {fixedDraw(2, H, 10)}), 6);
  Card* top = gc.gameCards()[1];
  // At this moment the card is already face up and takes clicks, yet the tap must still fail
  // because the blocker covers the table.
  t.advanceTo(openingDraw(gc, 1) + 0.2);
  ASSERT_TRUE(top->canClick);
  t.app.tapAt(top->node()->worldPosition());  // the blocker is up until the after-deal step
  EXPECT_TRUE(gc.gameCards()[1]);
  ASSERT_TRUE(t.untilIdle());
  t.app.tapAt(top->node()->worldPosition());  // a real tap reaches the card's handler
  // The model changes at once: the card is current and its slot empty while it is still flying.
  // clickNum is 1 during the flight and back at 0 once the card has landed.
  EXPECT_EQ(gc.curCard(), top);
  EXPECT_FALSE(gc.gameCards()[1]);
  EXPECT_EQ(gc.clickNum, 1);
  EXPECT_EQ(gc.model().counters.matchNums, 1);
  t.app.advance(0.21f);
  EXPECT_TRUE(gc.gameCards()[0]->isFaceUp());  // flipped 0.2 s after its last cover left
  t.app.advance(0.45f);
  EXPECT_EQ(gc.clickNum, 0);
  EXPECT_EQ(top->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
}

TEST(GameControlPlay, ACardFlyingIntoThePileDefersTheOutOfCardsStep) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 7, S, 0, 100)}, 2, {fixedDraw(1, C, 2), fixedDraw(0, C, 3)}), 6);
  ASSERT_TRUE(t.untilIdle());
  // Stands for one card on its way into the pile. The pile is empty after the next draw, but the
  // +5 button has to stay hidden even a full second later, since another card is about to arrive.
  gc.drawPile().addCarding = 1;
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  t.app.advance(1);
  EXPECT_TRUE(gc.drawCards().empty());
  EXPECT_FALSE(gc.boosterBar().add5Btn->active());
}

TEST(GameControlLoad, AMalformedLevelShowsAToastAndGoesBack) {
  TableFixture t;
  bool mainBuilt = false;
  // A stub scene, so that going back has a target and the test can see that it was reached.
  t.app.app().scenes().registerScene({"MainScene", [&mainBuilt](engine::Node&) { mainBuilt = true; }, {}});
  MapData broken = level({card(0, 5, S, 0, 0, {3})}, 2);  // covered by a card that does not exist
  GameControl& gc = t.start(broken, 7);
  EXPECT_NE(gc.loadError.find("Maps/map7: gameCardList[0].preCardList names key 3"), std::string::npos) << gc.loadError;
  EXPECT_TRUE(gc.gameCards().empty());
  EXPECT_TRUE(Utils::isLoadAding);  // the toast is up
  t.app.advance(1.5f);
  EXPECT_TRUE(mainBuilt);
}

// Every map level ships, so a level past the map stands in for a lost file.
TEST(GameControlLoad, AMissingLevelFileIsAnErrorToo) {
  TableFixture t;
  // The level number is set and the scene loaded directly, because t.start would need a level to
  // play.
  DataManager::GetGameData().curlevel = 2401;
  t.app.loadScene(GameScene::NAME);
  EXPECT_EQ(t.gc().loadError, "Maps/map2401: the level file is missing");
}

}  // namespace
