/*
 * Checks how changed rects are gathered into a short list: clipped to the output, merged when
 * close, and replaced by the whole output once they cover most of it. Rects are x, y, width and
 * height, so a right edge is x + w.
 */
#include "engine/damage_region.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const SDL_Rect OUTPUT{0, 0, 400, 800};

TEST(DamageRegion, RectsAreClippedToTheOutput) {
  DamageRegion damage(OUTPUT);
  // Runs from -10 to 20 on both axes. Clipping leaves 0 to 20, hence the size of 20.
  damage.add({-10, -10, 30, 30});
  damage.add({500, 10, 20, 20});  // wholly outside
  ASSERT_EQ(damage.rects().size(), 1u);
  EXPECT_EQ(damage.rects()[0].x, 0);
  EXPECT_EQ(damage.rects()[0].w, 20);
  EXPECT_EQ(damage.rects()[0].h, 20);
}

TEST(DamageRegion, NearbyRectsMergeAndFarOnesStayApart) {
  DamageRegion damage(OUTPUT);
  damage.add({10, 10, 40, 40});
  damage.add({45, 12, 40, 40});   // overlaps the first
  damage.add({300, 700, 20, 20});  // far away
  ASSERT_EQ(damage.rects().size(), 2u);
  EXPECT_EQ(damage.rects()[0].x, 10);
  // The first two span 10 to 50 and 45 to 85, so their union runs from 10 to 85.
  EXPECT_EQ(damage.rects()[0].w, 75);
  EXPECT_FALSE(damage.whole());
}

TEST(DamageRegion, ARectInsideAnotherAddsNothing) {
  DamageRegion damage(OUTPUT);
  damage.add({0, 0, 100, 100});
  damage.add({10, 10, 5, 5});
  ASSERT_EQ(damage.rects().size(), 1u);
  EXPECT_EQ(damage.area(), 100 * 100);
}

TEST(DamageRegion, ManyScatteredRectsAreKeptFewByMergingTheCheapestPairs) {
  DamageRegion damage(OUTPUT);
  // Five columns 80 apart and six rows 130 apart, with gaps too wide for nearness alone to merge
  // them.
  for (int i = 0; i < 30; ++i) damage.add({(i % 5) * 80, (i / 5) * 130, 4, 4});
  EXPECT_LE(damage.rects().size(), DamageRegion::MAX_RECTS);
  EXPECT_FALSE(damage.whole());
  // Every rect added is still covered.
  for (int i = 0; i < 30; ++i) {
    const SDL_Rect r{(i % 5) * 80, (i / 5) * 130, 4, 4};
    bool covered = false;
    for (const SDL_Rect& d : damage.rects()) covered = covered || contains(d, r);
    EXPECT_TRUE(covered) << i;
  }
}

TEST(DamageRegion, MostOfTheOutputBecomesTheWholeOutput) {
  DamageRegion damage(OUTPUT);
  // 300 of 800 rows is 37.5% of the output and stays a plain rect. The next add brings it to 550
  // rows, about 69%, which turns it into the whole.
  damage.add({0, 0, 400, 300});
  EXPECT_FALSE(damage.whole());
  damage.add({0, 300, 400, 250});
  EXPECT_TRUE(damage.whole());
  ASSERT_EQ(damage.rects().size(), 1u);
  EXPECT_EQ(damage.rects()[0].w, 400);
  EXPECT_EQ(damage.rects()[0].h, 800);
  damage.clear();
  EXPECT_TRUE(damage.empty());
}

}  // namespace
}  // namespace engine
