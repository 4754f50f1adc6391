// The "winnable deals only" preference: off, the values come as the cards
// turn; on, the whole deal is fixed before the first card shows and the
// solver wins it; with no winnable deal in the budget the ordinary deal
// follows, with a log line.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/rules/deal_solver.h"
#include "game/table/rules/fixed_deal.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::level;
using table_test::TableFixture;

// Six random cards in two rows, a pile of twelve undealt cards.
MapData openLevel() {
  return level({card(0, 0, 1, -100, 100, {3}), card(1, 0, 1, 0, 100, {3, 4}), card(2, 0, 1, 100, 100, {4}),
                card(3, 0, 1, -50, 40), card(4, 0, 1, 50, 40), card(5, 0, 1, 250, 40)},
               12);
}

bool pileUndealt(GameControl& gc) {
  const auto& pile = gc.model().pile();
  for (CardId id : pile)
    if (gc.model().card(id).point != 0) return false;
  return !pile.empty();
}

TEST(WinnableDeals, OffTheValuesComeWhenTheCardsTurn) {
  TableFixture t;
  GameControl& gc = t.start(openLevel(), 20);
  EXPECT_TRUE(openCardsOf(gc.mapData).any());
  EXPECT_TRUE(pileUndealt(gc));
}

TEST(WinnableDeals, OnTheWholeDealIsFixedFirstAndTheSolverWinsIt) {
  TableFixture t;
  engine::Prefs::global().setInt(GameControl::WINNABLE_DEALS_PREF, 1);
  GameControl& gc = t.start(openLevel(), 20);
  EXPECT_FALSE(openCardsOf(gc.mapData).any());
  EXPECT_EQ(static_cast<int>(gc.mapData.drawCardList.size()), gc.mapData.drawCardSize);
  EXPECT_FALSE(pileUndealt(gc));
  for (CardId id : gc.model().slots()) EXPECT_EQ(gc.model().card(id).point, gc.mapData.gameCardList[id].point);
  DealSolver solver;
  EXPECT_TRUE(solver.solve(gc.mapData, 20).won());
}

TEST(WinnableDeals, WithoutAProvenDealTheOrdinaryDealFollowsWithALogLine) {
  TableFixture t;
  engine::Prefs::global().setInt(GameControl::WINNABLE_DEALS_PREF, 1);
  MapData stuck = openLevel();
  stuck.gameCardList[5].specialType = CardCode::Hammer;  // a hammer with no ice never leaves
  testing::internal::CaptureStderr();
  GameControl& gc = t.start(stuck, 40);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(openCardsOf(gc.mapData).any());
  EXPECT_TRUE(pileUndealt(gc));
  EXPECT_NE(log.find("no winnable deal of Maps/map40 was proven"), std::string::npos) << log;
}

}  // namespace
