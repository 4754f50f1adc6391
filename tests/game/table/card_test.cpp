/*
 * Single cards are made, given a value and turned over, to check that the model's state and the
 * picture agree. A running level supplies the board, the deck and the clock; loose cards are added
 * to its model and get a view there. A card's direction changes as soon as a flip is called, while
 * its picture changes partway through the animation, so the tests advance the clock between the
 * call and the check. The last test plays a real level to see a covered card turn up by itself.
 */
#include "game/table/card.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::level;
using table_test::TableFixture;

// A new level is started for each test, so cards added or drawn in one do not affect the deck of
// another.
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gc = &t.start(level({card(0, 5, CardColor::Spade, 0, 0)}, 2), 6);
    ASSERT_TRUE(t.untilIdle());
  }
  // A loose card of the model with a view on the board.
  Card* make() { return gc->createCardView(gc->model().addCard(CardGroup::Draw)); }

  TableFixture t;
  // Points into the running game held by the fixture above and owns nothing; it is set in SetUp().
  GameControl* gc = nullptr;
};

TEST_F(CardTest, ANewCardShowsTheChosenBack) {
  // The back must be chosen before the card is made, as it is read at that moment.
  DataManager::GetGameData().cardBgId = 2;
  Card* c = make();
  EXPECT_EQ(c->cardBgId, 2);
  EXPECT_EQ(c->m_image->sprite(), "card/pai_bg2");
  EXPECT_FALSE(c->canClick);
  EXPECT_EQ(c->m_direction(), 0);
}

// The suit passed in is not always kept: codes 4 and 7 end with suit 1, codes 5 and 8 with suit 2.
TEST_F(CardTest, SpecialFacesAndSuits) {
  struct Case {
    int code;
    int suit;            // after initSpecial
    const char* imageSrc;
    bool shownAtOnce;
  };
  const Case cases[] = {
      {1, 3, "card/wild", true},
      {2, 3, "card/add2", true},
      {3, 3, "card/gongneng_coincard", true},
      {4, 1, "card/red_9", false},
      {5, 2, "card/black_9", false},
      {7, 1, "card/gongneng_pai1", true},
      {8, 2, "card/gongneng_pai2", true},
      {10, 3, "card/gongneng_hammer", true},
      {11, 3, "card/ai_9", false},
      {403, 3, "card/plus_3", false},
  };
  for (const Case& c : cases) {
    Card* card = make();
    card->initSpecial(CardColor::Heart, 9, c.code);
    EXPECT_EQ(card->m_color(), c.suit) << c.code;
    EXPECT_EQ(card->imageSrc(), c.imageSrc) << c.code;
    // Checked both ways: a card with shownAtOnce false already knows its face image but must not
    // display it before it is flipped.
    EXPECT_EQ(card->m_image->sprite() == c.imageSrc, c.shownAtOnce) << c.code;
  }
  Card* chained = make();
  // The code in a level file and the resulting type are separate values: ChainFile goes in and
  // Cane comes out.
  chained->initSpecial(CardColor::Diamond, 4, CardCode::ChainFile);
  EXPECT_EQ(chained->m_specialType(), CardSpecial::Cane);
  EXPECT_TRUE(chained->m_tieLian->active());
  Card* redArrow = make();
  redArrow->initSpecial(CardColor::Diamond, 4, CardCode::ArrowDown);
  EXPECT_EQ(redArrow->jiantou1->sprite(), "card/sha_hongxia");
}

// The picture is swapped between 0.1 and 0.25 s, once the card has narrowed, and the body is back
// at full width by 0.45 s. The ice lies over the face, so it is checked after the swap.
TEST_F(CardTest, FlipShowsTheFaceHalfwayAndTheOverlays) {
  Card* ice = make();
  ice->initSpecial(CardColor::Diamond, 6, CardCode::DoubleIce);
  ice->flipCard();
  EXPECT_EQ(ice->m_direction(), 1);
  t.app.advance(0.1f);
  EXPECT_NE(ice->m_image->sprite(), "card/fang_6");
  t.app.advance(0.15f);
  EXPECT_EQ(ice->m_image->sprite(), "card/fang_6");
  EXPECT_TRUE(ice->m_ice->active());
  EXPECT_EQ(ice->m_ice->sprite(), "card/gongneng_ice2");
  t.app.advance(0.2f);
  EXPECT_FLOAT_EQ(ice->body->scale().x, 1);

  Card* falling = make();
  falling->initSpecial(CardColor::Club, 3, CardCode::ArrowDown);
  falling->flipCard();
  t.app.advance(0.4f);
  EXPECT_TRUE(falling->jiantou1->active());
  EXPECT_FLOAT_EQ(falling->jiantou2->rotation(), 180);
}

// The card is never given a value here, so the flip has to take one: its rank is no longer 0 and
// the deck is one card smaller.
TEST_F(CardTest, AnUndealtCardTakesItsValueFromTheDeckWhenFlipped) {
  Card* c = make();
  const size_t before = gc->model().deck().cards().size();
  c->flipCard();
  EXPECT_NE(c->m_point(), 0);
  EXPECT_EQ(gc->model().deck().cards().size(), before - 1);
}

TEST_F(CardTest, FlipBackTurnsOrdinaryAndPlusCardsOnly) {
  Card* plain = make();
  plain->initCard(CardColor::Club, 4, 0);
  plain->flipCard();
  // The first flip is left to finish, so flipBack() starts from a card that fully shows its face.
  t.app.advance(0.5f);
  plain->flipBack();
  t.app.advance(0.5f);
  EXPECT_EQ(plain->m_direction(), 0);
  EXPECT_EQ(plain->m_image->sprite(), "card/pai_bg" + std::to_string(plain->cardBgId));

  Card* wild = make();
  wild->initSpecial(CardColor::Diamond, 1, CardSpecial::Wild);
  wild->flipCard();
  // The wild keeps its face even when it is turned back straight after the flip.
  wild->flipBack();
  t.app.advance(0.5f);
  EXPECT_EQ(wild->m_image->sprite(), "card/wild");
}

// Ranks run in a circle from 1 to 13: one up from 13 gives 1, one down from 1 gives 13.
TEST_F(CardTest, RankStepsWrapAndNeedAFaceUpCard) {
  Card* c = make();
  c->initCard(CardColor::Spade, 13, CardCode::ArrowUp);
  c->upper();
  EXPECT_EQ(c->m_point(), 13);  // face down: no change
  // The model is set directly, which makes the card face up without a flip animation to wait for.
  gc->model().card(c->id()).faceUp = true;
  c->upper();
  EXPECT_EQ(c->m_point(), 1);
  EXPECT_EQ(c->m_image->sprite(), "card/hei_1");
  c->down();
  EXPECT_EQ(c->m_point(), 13);
  // The same wrap is repeated with code 0, so it does not depend on the arrow code used above.
  c->initCard(CardColor::Spade, 1, 0);
  c->down();
  EXPECT_EQ(c->m_point(), 13);
}

// The 5 lies under two cards. Playing the 6 frees only one side, so it must stay face down however
// long the clock runs.
TEST(CardCover, FlipsAfterTheLastCoverLeaves) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 5, CardColor::Spade, 0, 0, {1, 2}), card(1, 6, CardColor::Spade, -40, 40),
                                   card(2, 4, CardColor::Heart, 40, 40)},
                                  3, {table_test::fixedDraw(2, CardColor::Club, 7), table_test::fixedDraw(1, CardColor::Club, 5)}),
                            6);
  ASSERT_TRUE(t.untilIdle());
  Card* below = gc.gameCards()[0];
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));  // the 6 on the 7
  t.app.advance(0.5f);
  EXPECT_FALSE(below->isFaceUp());
  ASSERT_TRUE(t.untilIdle());
  // The 4 does not play on the 6, so a 5 is drawn first.
  ASSERT_TRUE(t.tap(gc.drawCards().back()));  // a 5
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));  // the 4 on the 5
  // The card counts as uncovered from the tap on, without waiting for the 4 to land; its face
  // follows between 0.15 and 0.25 s later.
  EXPECT_FALSE(below->isCovered());
  t.app.advance(0.15f);
  EXPECT_FALSE(below->isFaceUp());
  t.app.advance(0.1f);
  EXPECT_TRUE(below->isFaceUp());
  EXPECT_TRUE(below->canClick);
}

}  // namespace
