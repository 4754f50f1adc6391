// The wild and +5 boosters on the bare model.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using Table = table_test::ModelTable;

constexpr int C = CardColor::Club, S = CardColor::Spade;

TEST(TableModelBoosters, TheWildCardBecomesCurrentAndAnyFaceUpCardPlaysOnIt) {
  Table t(6);
  // The start deals the last draw position, here 1 of 0 and 1, as the current card. The 9
  // therefore faces a 3 and cannot be played before the wild comes.
  t.start(level({card(0, 9, S, 0, 0)}, 2, {fixedDraw(1, C, 3)}));
  ASSERT_FALSE(t.model.canPlay(0));
  // Kept because playWild replaces the current card, and the undo below must bring this one back.
  const CardId before = t.model.current();
  const WildResult wild = t.model.playWild();
  EXPECT_EQ(wild.previous, before);
  EXPECT_EQ(t.model.current(), wild.card);
  EXPECT_EQ(t.model.card(wild.card).group, CardGroup::Draw);
  EXPECT_TRUE(wild.undoListGrew);
  EXPECT_TRUE(t.model.canPlay(0));
  EXPECT_FALSE(t.model.canDraw());  // a wild current card blocks the pile

  // Undone, the wild goes onto the pile like a drawn card.
  const UndoResult undone = t.model.undo();
  EXPECT_TRUE(undone.wasDrawn);
  EXPECT_EQ(t.model.pile().back(), wild.card);
  EXPECT_EQ(t.model.current(), before);
}

TEST(TableModelBoosters, FiveUndealtCardsGoOntoThePile) {
  Table t(6);
  t.start(level({card(0, 9, S, 0, 0)}, 1, {fixedDraw(0, C, 3)}));
  // The single draw card was dealt as the current one. The empty pile lets the whole pile be
  // compared with the added cards below.
  ASSERT_TRUE(t.model.pile().empty());
  const std::vector<CardId> added = t.model.addFiveCards();
  ASSERT_EQ(added.size(), 5u);
  EXPECT_EQ(t.model.pile(), added);
  // Point 0 marks a card whose rank is still open.
  for (CardId id : added) EXPECT_EQ(t.model.card(id).point, 0);
  EXPECT_TRUE(t.model.canDraw());
}

}  // namespace
