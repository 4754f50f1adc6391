/*
 * Follows one deck of the card numbers 0 to 51 through its life: full, thinned by fixed cards and
 * random draws, empty, and filled again by the next draw. The random source gets a fixed seed, so
 * a failing run can be repeated.
 */
#include "game/table/rules/deck.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/table/engine_rule_random.h"

namespace {

TEST(Deck, StartsFullInAscendingOrder) {
  engine::Random stream(1);
  EngineRuleRandom random(stream);
  Deck deck(random);
  ASSERT_EQ(deck.cards().size(), 52u);
  for (int n = 0; n < 52; ++n) EXPECT_EQ(deck.cards()[static_cast<size_t>(n)], n);
}

TEST(Deck, FixedCardsComeOutFirstAndRandomCardsNeverRepeatThem) {
  engine::Random stream(7);
  EngineRuleRandom random(stream);
  Deck deck(random);
  EXPECT_TRUE(deck.subCard(0));
  EXPECT_TRUE(deck.subCard(51));
  EXPECT_FALSE(deck.subCard(51));  // a second copy of a fixed card is not in the deck any more
  std::set<int> seen = {0, 51};
  // Two of the 52 numbers are already gone, so 50 draws empty the deck, and one more would refill
  // it.
  for (int i = 0; i < 50; ++i) {
    const int n = deck.getCard();
    EXPECT_TRUE(seen.insert(n).second) << "repeat of " << n << " after " << i << " draws";
  }
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_TRUE(deck.cards().empty());
}

TEST(Deck, StartsOverOnceAll52AreUsed) {
  engine::Random stream(11);
  EngineRuleRandom random(stream);
  Deck deck(random);
  std::set<int> first;
  for (int i = 0; i < 52; ++i) first.insert(deck.getCard());
  EXPECT_EQ(first.size(), 52u);
  const int again = deck.getCard();  // refilled: any number may come now
  EXPECT_GE(again, 0);
  EXPECT_LT(again, 52);
  // The refill brought 52 cards and the draw took one of them.
  EXPECT_EQ(deck.cards().size(), 51u);
  EXPECT_EQ(deck.recoverCard(), 52);
  EXPECT_EQ(deck.cards().size(), 52u);
}

}  // namespace
