#include "game/table/rules/cover_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/table/rules/map_data.h"

namespace {

struct Pair {
  const char* name;
  CardRect lower;
  CardRect upper;
  bool covers;
};

// Cards are 94 wide and 142 high; x apart by 94 means edge to edge.
TEST(CoverRule, DecidesEveryKindOfPair) {
  const Pair cases[] = {
      {"same centre", {0, 0, 0}, {0, 0, 0}, true},
      {"edges touching side by side", {0, 0, 0}, {94, 0, 0}, false},
      {"edges touching one above the other", {0, 0, 0}, {0, 142, 0}, false},
      {"a sliver of half a unit", {0, 0, 0}, {93.5, 0, 0}, false},
      {"exactly the sliver", {0, 0, 0}, {94 - COVER_SLIVER, 0, 0}, false},
      {"a small overlap of three units", {0, 0, 0}, {91, 0, 0}, true},
      {"half a card", {0, 0, 0}, {47, 71, 0}, true},
      {"far apart", {0, 0, 0}, {300, -200, 0}, false},
      // Turned 90 degrees the upper card is 142 wide: its edge reaches x = 71 + 47.
      {"a quarter turn just apart", {0, 0, 0}, {118.5, 0, 90}, false},
      {"a quarter turn overlapping", {0, 0, 0}, {110, 0, 90}, true},
      // Corner to corner: both turned 45 degrees lie apart where upright ones would overlap.
      {"tilted cards whose corners miss", {0, 0, 45}, {120, 120, 45}, false},
      {"upright cards at the same spot overlap", {0, 0, 0}, {80, 120, 0}, true},
      {"a tilted card over an upright one's corner", {0, 0, 0}, {70, 100, 30}, true},
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(coversCard(c.lower, c.upper), c.covers) << c.name << " (depth " << overlapDepth(c.lower, c.upper)
                                                      << ")";
    EXPECT_EQ(coversCard(c.upper, c.lower), c.covers) << c.name << ", the other way round";
  }
}

TEST(CoverRule, DepthIsTheOverlapOrMinusTheGap) {
  EXPECT_NEAR(overlapDepth({0, 0, 0}, {90, 0, 0}), 4, 1e-9);
  EXPECT_NEAR(overlapDepth({0, 0, 0}, {100, 0, 0}), -6, 1e-9);
  EXPECT_NEAR(overlapDepth({0, 0, 0}, {0, 0, 0}), 94, 1e-9);
  // A card turned by a full turn is the same card.
  EXPECT_NEAR(overlapDepth({0, 0, 360}, {90, 0, 0}), 4, 1e-9);
}

// The quick test never calls apart what the exact one finds closer than the gap.
TEST(CoverRule, TheQuickApartTestIsNeverWrong) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> place(-260, 260), turn(-180, 180);
  int apart = 0;
  for (int i = 0; i < 20000; ++i) {
    const CardRect a{0, 0, turn(rng)}, b{place(rng), place(rng), turn(rng)};
    for (double gap : {0.0, 2.0}) {
      if (!surelyApart(a, b, gap)) continue;
      ++apart;
      ASSERT_LT(overlapDepth(a, b), -gap) << b.x << ", " << b.y << " turned " << a.rotate << " and " << b.rotate;
    }
  }
  EXPECT_GT(apart, 5000);  // and it does skip most far pairs
}

CardData cardAt(int32_t key, float x, float y, float rotate = 0) {
  CardData d;
  d.key = key;
  d.position = {x, y, 0};
  d.rotate = rotate;
  return d;
}

// A card lists only greater keys that cover it, in ascending order.
TEST(CoverRule, CoverListsTakeGreaterKeysThatOverlap) {
  const std::vector<CardData> cards = {cardAt(0, 0, 0), cardAt(1, 60, 0), cardAt(2, -60, 0), cardAt(3, 400, 0),
                                       cardAt(4, 0, 40, 15)};
  const auto lists = coverLists(cards);
  EXPECT_EQ(lists[0], (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(lists[1], (std::vector<int32_t>{4}));
  EXPECT_EQ(lists[2], (std::vector<int32_t>{4}));
  EXPECT_TRUE(lists[3].empty());
  EXPECT_TRUE(lists[4].empty());
}

}  // namespace
