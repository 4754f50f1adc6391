/*
 * Tests the rule that decides whether a tapped card may be played on the current one, and the
 * small card helpers it relies on. A table of card pairs, grouped by rule row, gives the expected
 * answer for each pair and is run in one loop. Further tests go through the rank sets of the plus
 * cards, the plus codes just outside the known range, and the conversions between card numbers,
 * suits and ranks. The rule takes no table state, so a pair of cards is all a case needs.
 */
#include "game/table/rules/match_rule.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"

namespace {

struct Case {
  const char* name;
  MatchCard tapped;
  MatchCard current;
  bool playable;
};

// {code, suit, rank}
constexpr int D = CardColor::Diamond, C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

// The rows follow an order of precedence, which the first case shows: ice is refused although the
// current card is a wild that accepts other cards. Plus cards match by a set of ranks and not by
// neighbours, so 401, with 1, 2, 12 and 13, takes a 2 but not a J, while 402, with 1, 11, 12 and
// 13, takes the J. Ordinary cards need a rank one step away, and the steps wrap between K and A,
// but 2 on K is two steps and fails.
const Case CASES[] = {
    // row 1: ice, hammer and double ice are never played by a tap
    {"ice refused even on a wild", {9, D, 5}, {1, D, 1}, false},
    {"hammer refused", {10, D, 5}, {0, C, 6}, false},
    {"double ice refused", {92, D, 5}, {0, C, 4}, false},
    // row 2: wild or +2 on either side
    {"wild on anything", {1, D, 1}, {0, S, 9}, true},
    {"anything on a wild", {0, S, 9}, {1, D, 1}, true},
    {"+2 on anything", {2, D, 1}, {5, C, 3}, true},
    {"colour card on a +2", {4, D, 9}, {2, D, 1}, true},
    // row 3: red wild
    {"red wild on a red card", {7, D, 1}, {0, H, 7}, true},
    {"red wild on a black card", {7, D, 1}, {0, S, 7}, false},
    {"red wild on a black colour card", {7, D, 1}, {4, D, 7}, true},
    {"red wild on a red 405", {7, D, 1}, {405, D, 1}, true},
    {"red wild on a black 405", {7, D, 1}, {405, S, 1}, true},
    {"red wild on a black 402", {7, D, 1}, {402, C, 1}, false},
    // row 4: black wild
    {"black wild on a black card", {8, C, 1}, {0, S, 2}, true},
    {"black wild on a red card", {8, C, 1}, {0, H, 2}, false},
    {"black wild on a black 405", {8, C, 1}, {405, C, 1}, true},
    {"black wild on a red 405", {8, C, 1}, {405, D, 1}, false},
    {"black wild on a red 401", {8, C, 1}, {401, D, 1}, true},
    // rows 5 and 6: a coloured wild as the current card
    {"red card on a red wild", {0, H, 10}, {7, D, 1}, true},
    {"black card on a red wild", {0, C, 10}, {7, D, 1}, false},
    {"black card on a black wild", {0, S, 3}, {8, C, 1}, true},
    {"red card on a black wild", {0, D, 3}, {8, C, 1}, false},
    {"black colour card on a black wild", {5, C, 8}, {8, C, 1}, true},
    // row 7: tapped plus card
    {"plus on plus", {403, D, 1}, {401, D, 1}, true},
    {"401 on a K", {401, D, 1}, {0, S, 13}, true},
    {"401 on a 2", {401, D, 1}, {0, S, 2}, true},
    {"401 on a J", {401, D, 1}, {0, S, 11}, false},
    {"402 on a J", {402, D, 1}, {0, S, 11}, true},
    {"406 on a 10", {406, D, 1}, {0, S, 10}, true},
    {"406 on a 9", {406, D, 1}, {0, S, 9}, false},
    {"red plus on a black colour card", {404, D, 1}, {5, C, 2}, false},
    {"black plus on a black colour card", {404, S, 1}, {5, C, 2}, true},
    {"black plus on a red colour card", {401, C, 1}, {4, D, 2}, false},
    // row 8: ordinary and colour cards
    {"K on A", {0, S, 13}, {0, D, 1}, true},
    {"A on K", {0, S, 1}, {0, D, 13}, true},
    {"2 on K", {0, S, 2}, {0, D, 13}, false},
    {"7 on 8", {0, H, 7}, {0, C, 8}, true},
    {"7 on 7", {0, H, 7}, {0, C, 7}, false},
    {"red colour card on a red card", {4, D, 5}, {0, H, 6}, true},
    {"red colour card on a black card", {4, D, 5}, {0, S, 6}, false},
    {"black colour card on a red card", {5, C, 5}, {0, D, 4}, false},
    {"red card on a red colour card", {0, H, 3}, {4, D, 4}, true},
    {"black card on a red colour card", {0, S, 3}, {4, D, 4}, false},
    {"red card on a black colour card", {0, H, 3}, {5, C, 4}, false},
    {"chained card judged like an ordinary one", {6, D, 9}, {0, C, 10}, true},
    // row 9: the current card is a plus card
    {"K on 401", {0, S, 13}, {401, D, 1}, true},
    {"J on 401", {0, S, 11}, {401, D, 1}, false},
    {"J on 403", {0, S, 11}, {403, D, 1}, true},
    {"red colour card on a black 402", {4, D, 11}, {402, S, 1}, false},
    {"red colour card on a red 402", {4, D, 11}, {402, D, 1}, true},
};

TEST(MatchRule, EveryRowOfTheTable) {
  // The loop uses EXPECT, so one wrong pair is reported by name and the rest still run.
  for (const Case& c : CASES) {
    EXPECT_EQ(matchRuleAllows(c.tapped, c.current), c.playable) << c.name;
  }
}

TEST(MatchRule, PlusSetsStandForTwoRanks) {
  const int sets[][4] = {{1, 2, 12, 13}, {1, 11, 12, 13}, {10, 11, 12, 13}};
  for (int code = 401; code <= 406; ++code) {
    // Codes 404 to 406 repeat the sets of 401 to 403: 404 gives 3 % 3 = 0, the first set, and 406
    // gives 5 % 3 = 2, the set from 10 to 13.
    const int* set = sets[(code - 401) % 3];
    for (int rank = 1; rank <= 13; ++rank) {
      const bool in = rank == set[0] || rank == set[1] || rank == set[2] || rank == set[3];
      EXPECT_EQ(plusSetContains(code, rank), in) << code << " rank " << rank;
    }
  }
  // The code range must be checked before any such arithmetic. 407 would give 6 % 3 = 0 and find
  // rank 1 in the first set, and code 0 would give a negative index.
  EXPECT_FALSE(plusSetContains(407, 1));
  EXPECT_FALSE(plusSetContains(0, 13));
}

TEST(MatchRule, UnknownPlusCodesNeverMatchByRank) {
  EXPECT_FALSE(matchRuleAllows({0, CardColor::Spade, 1}, {407, CardColor::Diamond, 1}));
  EXPECT_FALSE(matchRuleAllows({407, CardColor::Diamond, 1}, {0, CardColor::Spade, 13}));
  // Two plus cards match without a look at rank or suit, so even the unknown code is accepted
  // here.
  EXPECT_TRUE(matchRuleAllows({407, CardColor::Diamond, 1}, {401, CardColor::Spade, 1}));
}

TEST(CardKinds, RedTestAndCardNumbers) {
  EXPECT_TRUE(isRedSuit(CardColor::Diamond));
  EXPECT_TRUE(isRedSuit(CardColor::Heart));
  EXPECT_FALSE(isRedSuit(CardColor::Club));
  EXPECT_FALSE(isRedSuit(CardColor::Spade));
  // Splitting a number into suit and rank and joining them again must return the same number over
  // the whole deck.
  for (int n = 0; n < 52; ++n) EXPECT_EQ(cardNumber(suitOfNumber(n), rankOfNumber(n)), n);
  EXPECT_EQ(suitOfNumber(51), 4);
  EXPECT_EQ(rankOfNumber(51), 13);
  EXPECT_EQ(suitFaceName(3, 12), "card/ai_12");
  // Suit 0 is no real suit and yields an empty name.
  EXPECT_EQ(suitFaceName(0, 1), "");
  // Ranks form a ring, so the rank above K is A and the rank below A is K.
  EXPECT_EQ(rankAbove(13), 1);
  EXPECT_EQ(rankBelow(1), 13);
}

}  // namespace
