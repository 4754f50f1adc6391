/*
 * Tests the checks that look for faults in a level's card layout and return them as a list of
 * messages. The cases start from one good layout, then move a card, turn it or edit its cover
 * list, and look for a piece of text among the messages. Searching for a part lets a case ignore
 * other faults that the same change may cause.
 */
#include "game/table/rules/layout_rules.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/map_data.h"

namespace {

// Two cards half on each other and one apart: a layout that keeps every rule.
MapData goodLayout() {
  MapData map;
  for (int i = 0; i < 3; ++i) {
    CardData d;
    d.key = i;
    map.gameCardList.push_back(d);
  }
  map.gameCardList[0].position = {-50, 0, 0};
  map.gameCardList[1].position = {0, 40, 0};
  map.gameCardList[2].position = {200, 0, 0};
  // Card 1 overlaps card 0 and has the higher index, so it lies on top and card 0 must list it.
  map.gameCardList[0].preCardList = {1};
  return map;
}

bool mentions(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

TEST(LayoutRules, AGoodLayoutHasNoFault) { EXPECT_TRUE(layoutFaults(goodLayout()).empty()); }

TEST(LayoutRules, CoverListsMustBeExactlyTheOverlaps) {
  MapData missing = goodLayout();
  missing.gameCardList[0].preCardList = {};
  EXPECT_TRUE(mentions(coverListFaults(missing), "card 0 lists [] but is covered by [1]"));
  MapData extra = goodLayout();
  extra.gameCardList[0].preCardList = {1, 2};
  EXPECT_TRUE(mentions(coverListFaults(extra), "card 0 lists [1, 2] but is covered by [1]"));
  MapData filler = goodLayout();
  filler.gameCardList[0].preCardList = {0, 1};  // 0 is a filler entry
  EXPECT_TRUE(coverListFaults(filler).empty());
}

TEST(LayoutRules, CardsThatMerelyTouchAreAFault) {
  MapData map = goodLayout();
  // Cards are 94 wide, so centres 89 apart leave a strip of 5 units covered, which is reported as
  // touching and not taken as a proper cover.
  map.gameCardList[2].position = {94 - 5, 40, 0};  // 5 units into card 1's side
  EXPECT_TRUE(mentions(touchingFaults(map), "cards 1 and 2 touch"));
  map.gameCardList[2].position = {47 + 47 + 1, 40, 0};  // a gap of one unit
  EXPECT_TRUE(mentions(touchingFaults(map), "cards 1 and 2 touch (depth -1)"));
  map.gameCardList[2].position = {47 + 47 + 2, 40, 0};
  EXPECT_TRUE(touchingFaults(map).empty());
}

TEST(LayoutRules, CardsStayOnTheBoard) {
  struct Case {
    float x, y, rotate;
    const char* fault;
  };
  const Case cases[] = {
      {320, 0, 0, "card 2 has its centre off the board"},
      {0, -340, 0, "card 2 has its centre off the board"},
      {0, 475, 15, "card 2 has a corner off the board"},   // reaches into the top bar
      {300, 0, 20, "card 2 has a corner off the board"},   // leaves the screen
      {0, -330, 10, "card 2 has a corner off the board"},  // reaches the draw row
  };
  // Only card 2 moves. The first two cases put its centre outside; in the other three the turned
  // card's corner is what must be reported, as at x 300 against x 320.
  for (const Case& c : cases) {
    MapData map = goodLayout();
    map.gameCardList[2].position = {c.x, c.y, 0};
    map.gameCardList[2].rotate = c.rotate;
    EXPECT_TRUE(mentions(boardAreaFaults(map), c.fault)) << c.x << ", " << c.y;
  }
  EXPECT_TRUE(boardAreaFaults(goodLayout()).empty());
}

TEST(LayoutRules, NothingLiesOnAPlusCardsEnlargedFace) {
  MapData map = goodLayout();
  map.gameCardList[0].specialType = CardCode::PlusFirst;
  EXPECT_TRUE(mentions(plusFaceFaults(map), "card 1 lies on plus card 0's enlarged face"));
  map.gameCardList[0].specialType = 0;
  map.gameCardList[1].specialType = CardCode::PlusFirst;  // nothing above it
  // With 100 between the centres, the two 94 wide cards leave a gap of 6, so only the enlarged
  // face reaches card 2.
  map.gameCardList[2].position = {100, 40, 0};            // apart from its card, but on its face
  map.gameCardList[1].preCardList = {};
  EXPECT_TRUE(mentions(plusFaceFaults(map), "card 2 lies on plus card 1's enlarged face"));
}

}  // namespace
