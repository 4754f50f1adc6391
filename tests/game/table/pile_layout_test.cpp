/*
 * Checks that a pile keeps its last card at x = -105 and spreads the others to the left, closing
 * up once there are too many for the normal step.
 */
#include "game/table/pile_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(PileLayout, ThirteenCardsLie15Apart) {
  const PileLayout l = pileLayout(13);
  EXPECT_FLOAT_EQ(l.step, 15);
  EXPECT_FLOAT_EQ(l.x(12), -105);
  EXPECT_FLOAT_EQ(l.x(0), -105 - 15 * 12);
}

// Past 13 cards the step is 195 / (count - 1): 40 cards give 195 / 39 = 5.
TEST(PileLayout, FourteenCardsShareA195Span) {
  const PileLayout l = pileLayout(14);
  EXPECT_FLOAT_EQ(l.step, 15);  // 195 / 13
  EXPECT_FLOAT_EQ(l.x(0), -300);
  EXPECT_FLOAT_EQ(l.x(13), -105);
  const PileLayout big = pileLayout(40);
  EXPECT_FLOAT_EQ(big.step, 5);
  EXPECT_FLOAT_EQ(big.x(0), -300);
  EXPECT_FLOAT_EQ(big.x(39), -105);
}

TEST(PileLayout, SmallAndEmptyPiles) {
  EXPECT_FLOAT_EQ(pileLayout(1).x(0), -105);
  EXPECT_FLOAT_EQ(pileLayout(0).x0, -105);
  EXPECT_FLOAT_EQ(pileLayout(0).step, 15);
}

}  // namespace
