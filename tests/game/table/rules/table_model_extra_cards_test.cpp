// Cards put into the pile from outside the draws, and tableau cards taken
// away, on the bare model.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using Table = table_test::ModelTable;

constexpr int C = CardColor::Club, S = CardColor::Spade;

TEST(TableModelExtraCards, OneCardGoesInAtARandomPlaceNeverOnTopOfCards) {
  // The place is random, so several seeds are tried, and the seed is printed when the top card
  // changes.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Table t(6, seed);
    // The opening card leaves the pile of 5 with 4. After the insert the top is index 4, so an
    // index below 4 means the new card lies under it.
    t.start(level({card(0, 9, S, 0, 0)}, 5, {fixedDraw(4, C, 3)}));
    const CardId top = t.model.pile().back();
    const InsertResult in = t.model.insertAtRandom(false);
    EXPECT_FALSE(in.pileWasEmpty);
    EXPECT_LT(in.index, 4);
    EXPECT_EQ(t.model.pile()[static_cast<size_t>(in.index)], in.card);
    EXPECT_EQ(t.model.pile().back(), top) << seed;
  }
  Table empty(6);
  // The opening card uses up the one-card pile, so the inserted card has nothing to go under and
  // becomes the whole pile.
  empty.start(level({card(0, 9, S, 0, 0)}, 1, {fixedDraw(0, C, 3)}));
  const InsertResult in = empty.model.insertAtRandom(true);
  EXPECT_TRUE(in.pileWasEmpty);
  EXPECT_EQ(empty.model.pile(), std::vector<CardId>{in.card});
  EXPECT_EQ(empty.model.card(in.card).specialType, CardSpecial::Wild);
}

TEST(TableModelExtraCards, CardsUnderThePileKeepTheTopAndTheFirstMadeEndsHighest) {
  Table t(6);
  t.start(level({card(0, 9, S, 0, 0)}, 3, {fixedDraw(2, C, 3)}));
  const std::vector<CardId> before = t.model.pile();
  // The pile runs from bottom to top. Two cards are left after the opening, so the three new ones
  // take indexes 0 to 2 in reverse order of making, and the old pair moves up to 3 and 4.
  const std::vector<CardId> added = t.model.insertUnderPile(3);
  ASSERT_EQ(t.model.pile().size(), 5u);
  EXPECT_EQ(t.model.pile()[0], added[2]);
  EXPECT_EQ(t.model.pile()[2], added[0]);
  EXPECT_EQ(t.model.pile()[4], before[1]);
}

TEST(TableModelExtraCards, RemovalTakesFaceUpOrdinaryCardsInKeyOrderAndUncoversLater) {
  Table t(6);
  // 0 (face down) lies under 3; 1 is a face-up wild, 2 and 3 face-up ordinary cards.
  t.start(level({card(0, 5, S, 0, 0, {3}), card(1, 0, 1, -150, 0, {}, CardSpecial::Wild), card(2, 7, S, 150, 0),
                 card(3, 8, S, 0, 60)},
                2, {fixedDraw(1, C, 1)}));
  EXPECT_EQ(t.model.removableCards(1), std::vector<CardId>{2});
  // Asking for more than there are gives a shorter list, not an error: the face-down card 0 and
  // the wild 1 are passed over.
  EXPECT_EQ(t.model.removableCards(5), (std::vector<CardId>{2, 3}));
  const RemoveResult removed = t.model.removeFromTableau(3);
  EXPECT_TRUE(removed.clearedOrdinary);
  EXPECT_FALSE(removed.boardCleared);
  EXPECT_EQ(t.model.slots()[3], NO_CARD);
  EXPECT_TRUE(t.model.card(0).covered());  // until the card is gone from view
  // Removal empties the slot at once but leaves the cover count alone. This second call lowers it
  // and returns the cards that have just become free.
  EXPECT_EQ(t.model.releaseCovers(3), std::vector<CardId>{0});
  EXPECT_FALSE(t.model.card(0).covered());
  EXPECT_NE(t.model.current(), 3);  // a removed card never becomes current
}

TEST(TableModelExtraCards, NothingFaceUpAndOrdinaryMeansNothingToRemove) {
  Table t(6);
  // Card 0 is ordinary but face down under the wild, and the wild is face up but not ordinary, so
  // each fails one half of the condition.
  t.start(level({card(0, 5, S, 0, 0, {1}), card(1, 0, 1, 0, 60, {}, CardSpecial::Wild)}, 2, {fixedDraw(1, C, 1)}));
  EXPECT_TRUE(t.model.removableCards(2).empty());
}

}  // namespace
