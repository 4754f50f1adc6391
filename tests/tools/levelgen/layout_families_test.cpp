// The picture library: every family draws a layout that keeps the layout
// rules across the counts the levels ask for, symmetric pictures stay
// symmetric, and weaving keeps shallow pictures shallow.
#include "tools/levelgen/layout_families.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/levelgen/layout_weave.h"

namespace {

int chainOf(const std::vector<CardData>& cards) {
  std::vector<std::vector<int32_t>> covers;
  for (const CardData& d : cards) covers.push_back(d.preCardList);
  return longestCoverChain(covers);
}

TEST(LayoutFamilies, EveryFamilyDrawsALayoutThatKeepsTheRules) {
  int drawn = 0;
  for (const LayoutFamily& f : layoutFamilies()) {
    for (int cards : {24, 34}) {
      const FittedLayout l = drawLayout(f, {cards, 2, 11});
      if (!l.ok()) continue;  // a family may not reach every count; the generator picks another
      ++drawn;
      EXPECT_TRUE(cardListFaults(l.cards).empty()) << f.name << " " << cards;
      EXPECT_GE(l.cards.size(), 20u) << f.name;
    }
    EXPECT_TRUE(drawLayout(f, {24, 1, 11}).ok() || drawLayout(f, {30, 1, 11}).ok() || drawLayout(f, {36, 1, 11}).ok())
        << f.name << " draws some size";
  }
  EXPECT_GT(drawn, static_cast<int>(layoutFamilies().size()));
}

TEST(LayoutFamilies, APictureIsTheSameForTheSameSeed) {
  const LayoutFamily& f = *familyNamed("flowers");
  const FittedLayout a = drawLayout(f, {30, 2, 5}), b = drawLayout(f, {30, 2, 5});
  ASSERT_EQ(a.cards.size(), b.cards.size());
  for (size_t i = 0; i < a.cards.size(); ++i) {
    EXPECT_EQ(a.cards[i].position.x, b.cards[i].position.x);
    EXPECT_EQ(a.cards[i].preCardList, b.cards[i].preCardList);
  }
}

// Every card of a mirrored family has its mirror image (or sits on the centre line).
TEST(LayoutFamilies, MirroredPicturesStaySymmetric) {
  for (const char* name : {"heart", "sun", "towers", "bridge", "fan"}) {
    const FittedLayout l = drawLayout(*familyNamed(name), {28, 2, 3});
    ASSERT_TRUE(l.ok()) << name;
    for (const CardData& d : l.cards) {
      bool mirrored = std::fabs(d.position.x) < 0.2f;
      for (const CardData& e : l.cards)
        mirrored = mirrored || (std::fabs(d.position.x + e.position.x) < 0.2f &&
                                std::fabs(d.position.y - e.position.y) < 0.2f && std::fabs(d.rotate + e.rotate) < 0.2f);
      EXPECT_TRUE(mirrored) << name << " card " << d.key;
    }
  }
}

// A run of cards each lying on the next is woven on shallow pictures.
TEST(LayoutWeave, ARunOfOverlappingCardsIsWovenOverAndUnder) {
  Sketch run;
  for (int i = 0; i < 8; ++i) run.add({i * 60.0 - 210, 0, 0, static_cast<double>(i)});
  Sketch woven = run;
  weaveOverlaps(woven, 3);
  const FittedLayout stacked = fitLayout(run), flat = fitLayout(woven);
  ASSERT_TRUE(stacked.ok());
  ASSERT_TRUE(flat.ok());
  EXPECT_EQ(chainOf(stacked.cards), 7);
  EXPECT_EQ(chainOf(flat.cards), 1);
}

TEST(LayoutFit, NearTouchesAreMovedApartOrTogetherAndPicturesFitTheBoard) {
  Sketch s;
  s.add({0, 0, 0, 0});
  s.add({95, 0, 0, 1});     // a gap of one unit: too close
  s.add({-88, 0, 0, 1});    // an overlap of six: too shallow
  s.add({0, 900, 0, 2});    // far above the board
  const FittedLayout l = fitLayout(s);
  EXPECT_TRUE(l.ok()) << (l.faults.empty() ? "" : l.faults[0]);
  EXPECT_LT(l.shrink, 1.0);
}

}  // namespace
