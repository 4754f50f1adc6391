// Cards flying into the pile: one card at a random place, or several under
// the pile, and what an empty pile becomes when they land.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, S = CardColor::Spade;

// One card nothing plays on, and a pile that runs out at the opening draw.
MapData emptyPile() { return level({card(0, 5, S, 0, 100)}, 1, {fixedDraw(0, C, 11)}); }

TEST(GameControlPileInserts, ACardIntoAnEmptyPileIsTheClickableTopCardWhenItLands) {
  constexpr float LANDING = 1.2f;  // the growth, then the flight
  for (const bool wild : {false, true}) {
    TableFixture t;
    GameControl& gc = t.start(emptyPile(), 6);
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(gc.boosterBar().add5Btn->active());
    if (wild)
      gc.drawPile().addWildCard();
    else
      gc.drawPile().add1Card();
    EXPECT_FALSE(gc.boosterBar().add5Btn->active());
    ASSERT_EQ(gc.drawCards().size(), 1u);
    Card* top = gc.drawCards().back();
    EXPECT_EQ(gc.drawPile().addCarding, 1);
    EXPECT_TRUE(top->m_jumping());
    EXPECT_EQ(top->node()->position(), engine::Vec2(8, 500));
    t.app.advance(LANDING - FRAME);
    EXPECT_FALSE(top->canClick);
    t.app.advance(2 * FRAME);
    EXPECT_TRUE(top->canClick);
    EXPECT_FALSE(top->m_jumping());
    EXPECT_EQ(gc.drawPile().addCarding, 0);
    EXPECT_EQ(top->node()->position(), engine::Vec2(-105, gc.curPosY));
    EXPECT_EQ(top->m_image->sprite(), wild ? "card/wild" : "card/pai_bg0");
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.tap(top));  // and it draws like any top card
    EXPECT_EQ(gc.curCard(), top);
  }
}

// A reward's card pops up upright and makes its full turn while it flies
// into the pile (0.5 s for a card, 0.6 s for a wild, from the end of the
// 0.4 s pop); a card a streak brings turns while it jumps (0.8 s, after 0.2 s).
TEST(GameControlPileInserts, InsertedCardsTurnDuringTheirFlightNotTheirPop) {
  struct Case {
    const char* name;
    std::function<void(GameControl&)> insert;
    float pop;
    float turn;
  };
  const Case cases[] = {
      {"card", [](GameControl& gc) { gc.drawPile().add1Card(); }, 0.4f, 0.5f},
      {"wild", [](GameControl& gc) { gc.drawPile().addWildCard(); }, 0.4f, 0.6f},
      {"brought", [](GameControl& gc) { gc.drawPile().Bring1Card({0, 0}); }, 0.2f, 0.8f},
  };
  for (const Case& c : cases) {
    TableFixture t;
    GameControl& gc = t.start(emptyPile(), 6);
    ASSERT_TRUE(t.untilIdle()) << c.name;
    c.insert(gc);
    engine::Node* card = gc.drawCards().back()->node();
    t.app.advance(c.pop - FRAME);
    EXPECT_FLOAT_EQ(card->rotation(), 0) << c.name << ": upright while it pops";
    t.app.advance(c.turn / 2 + FRAME);
    EXPECT_NEAR(std::fabs(card->rotation()), 180, 15) << c.name << ": half turned halfway through the turn";
    t.app.advance(c.turn / 2 + 0.3f);
    EXPECT_FLOAT_EQ(std::fmod(card->rotation(), 360.0f), 0) << c.name << ": upright once in the pile";
  }
}

TEST(GameControlPileInserts, ThreeCardsUnderAnEmptyPileBlockTheBoardUntilTheyLand) {
  TableFixture t;
  GameControl& gc = t.start(emptyPile(), 6);
  ASSERT_TRUE(t.untilIdle());
  gc.Add3Card();
  EXPECT_TRUE(gc.panel->active());
  const std::vector<Card*> pile = gc.drawCards();
  ASSERT_EQ(pile.size(), 3u);
  EXPECT_TRUE(pile[2]->canClick);  // the first made ends on top
  EXPECT_FALSE(pile[2]->node()->active());
  t.app.advance(0.2f + FRAME);
  EXPECT_TRUE(pile[2]->node()->active());
  EXPECT_TRUE(TableFixture::cuePlaying("card_flip_1"));
  t.app.advance(0.4f + 0.6f);
  EXPECT_FALSE(gc.panel->active());
  t.app.advance(0.3f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(pile[static_cast<size_t>(i)]->node()->position().x, -135 + 15 * i, 0.01);
}

TEST(GameControlPileInserts, TwoCardsOfAPlusTwoFlyFromItsPlaceUnderThePile) {
  TableFixture t;
  // The +2 card at (120, 80) turns as the 5 on it is played.
  GameControl& gc = t.start(
      level({card(0, 0, 1, 120, 80, {1}, CardSpecial::Give), card(1, 5, S, 0, 200)}, 3, {fixedDraw(2, CardColor::Heart, 6)}), 6);
  ASSERT_TRUE(t.untilIdle());
  const std::vector<Card*> before = gc.drawCards();
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  t.app.advance(0.2f + FRAME);
  ASSERT_FALSE(gc.gameCards()[0]) << "collected as it turned";
  const std::vector<Card*> pile = gc.drawCards();
  ASSERT_EQ(pile.size(), 4u);
  EXPECT_EQ(pile[3], before[1]);  // the top stays the top
  EXPECT_EQ(pile[0]->node()->position(), engine::Vec2(120, 80));
  t.app.advance(2);
  EXPECT_FALSE(gc.panel->active());
  EXPECT_NEAR(pile[0]->node()->position().x, -150, 0.01);
  EXPECT_LT(pile[0]->node()->siblingIndex(), before[1]->node()->siblingIndex());
}

}  // namespace
