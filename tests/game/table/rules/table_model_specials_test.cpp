// The special cards' rules on the bare model, run through the timeline that
// mirrors the screen's timers: hammers and ice calling each other, two
// strikes at once, chains and the current card falling back, arrow steps
// and their undo, the help card, +2 and coin cards leaving as they turn.
#include "game/table/rules/table_model.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "game/table/rules/table_timeline.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::ModelTable;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;
constexpr int ICE = CardCode::Ice, DOUBLE_ICE = CardCode::DoubleIce, HAMMER = CardCode::Hammer;

// A table whose opening, moves and reactions run in the screen's order.
struct Timed : ModelTable {
  explicit Timed(int32_t levelNumber) : ModelTable(levelNumber), timeline(model) {}
  void open(const MapData& map) {
    model.deal(map, false);
    timeline.openingFlip([] {});
    timeline.settle();
  }
  void tap(CardId id) {
    ASSERT_TRUE(model.canPlay(id)) << id;
    timeline.tap(id);
    timeline.settle();
  }
  TableTimeline timeline;
};

TEST(TableModelSpecials, AHammerWithNoIceWaitsAndStrikesWhenIceTurns) {
  Timed t(6);
  // The ice (0) lies under a 5 of spades; the hammer (2) is open from the start.
  t.open(level({card(0, 9, S, 0, 0, {1}, ICE), card(1, 5, S, 0, 40), card(2, 0, 1, 200, 0, {}, HAMMER)}, 2,
               {fixedDraw(1, H, 6)}));
  EXPECT_EQ(t.model.slots()[2], 2) << "the hammer waits face up";
  EXPECT_TRUE(t.model.card(2).faceUp);
  EXPECT_EQ(t.model.findHumerCard(), 2);
  EXPECT_FALSE(t.model.findIceCard());
  EXPECT_EQ(t.model.reactionTo(2).kind, FlipReaction::Kind::None);

  t.tap(1);
  EXPECT_EQ(t.model.slots()[2], NO_CARD) << "the ice turned and called the hammer";
  EXPECT_EQ(t.model.card(0).specialType, CardSpecial::Normal);
  EXPECT_FALSE(t.model.card(0).jumping);
  EXPECT_EQ(t.model.undoList().size(), 1u) << "a used hammer cuts the history";
}

TEST(TableModelSpecials, OneOfTwoHammersStrikesADoubleIceAndTheOtherWaits) {
  Timed t(6);
  t.open(level({card(0, 9, S, 0, 0, {1}, DOUBLE_ICE), card(1, 5, S, 0, 40), card(2, 0, 1, -200, 0, {}, HAMMER),
                card(3, 0, 1, 200, 0, {}, HAMMER)},
               2, {fixedDraw(1, H, 6)}));
  t.tap(1);
  EXPECT_EQ(t.model.card(0).specialType, CardCode::Ice) << "one strike: single ice";
  EXPECT_EQ(t.model.slots()[2], NO_CARD) << "the first hammer in key order struck";
  EXPECT_EQ(t.model.slots()[3], 3);
  EXPECT_TRUE(t.model.card(3).faceUp);
  EXPECT_FALSE(t.model.card(3).jumping);
  EXPECT_TRUE(t.model.findIceCard()) << "it waits for the next ice to turn";
}

// Two ice cards turning in the same moment each take their own hammer, and
// each strike its own ice: a moving hammer or target is never picked twice.
TEST(TableModelSpecials, TwoStrikesAtOnceNeverPickTheSameHammerOrIce) {
  Timed t(6);
  t.open(level({card(0, 9, S, -60, 0, {2}, ICE), card(1, 9, C, 60, 0, {2}, ICE), card(2, 5, S, 0, 40),
                card(3, 0, 1, -250, 0, {}, HAMMER), card(4, 0, 1, 250, 0, {}, HAMMER)},
               2, {fixedDraw(1, H, 6)}));
  t.tap(2);
  for (CardId id : {0, 1}) EXPECT_EQ(t.model.card(id).specialType, CardSpecial::Normal) << id;
  for (CardId id : {3, 4}) EXPECT_EQ(t.model.slots()[static_cast<size_t>(id)], NO_CARD) << id;
}

TEST(TableModelSpecials, TwoHammersTurningAtOnceLeaveTheSecondWaitingForOneIce) {
  Timed t(6);
  t.open(level({card(0, 0, 1, -60, 0, {2}, HAMMER), card(1, 0, 1, 60, 0, {2}, HAMMER), card(2, 5, S, 0, 40),
                card(3, 9, S, 250, 0, {}, ICE)},
               2, {fixedDraw(1, H, 6)}));
  t.tap(2);
  EXPECT_EQ(t.model.slots()[0], NO_CARD);
  EXPECT_EQ(t.model.slots()[1], 1) << "its ice was already taken by the first strike";
  EXPECT_EQ(t.model.card(3).specialType, CardSpecial::Normal);
}

TEST(TableModelSpecials, ABrokenChainStaysAndTheCurrentCardFallsBackToTheOneBefore) {
  Timed t(6);
  t.open(level({card(0, 6, S, -100, 0, {}, CardSpecial::Cane), card(1, 5, C, 100, 0)}, 2, {fixedDraw(1, H, 6)}));
  const CardId opening = t.model.current();
  t.tap(1);
  ASSERT_EQ(t.model.undoList().size(), 2u);
  ASSERT_TRUE(t.model.canPlay(0));  // a chained 6 on the 5, by the match rule
  const ChainResult broken = t.model.breakChain(0);
  EXPECT_EQ(broken.thrown, 1);
  EXPECT_TRUE(t.model.card(1).jumping);
  EXPECT_EQ(broken.current, opening);
  EXPECT_EQ(t.model.current(), opening);
  EXPECT_EQ(t.model.undoList(), std::vector<CardId>{opening});
  EXPECT_FALSE(broken.drawn);
  EXPECT_EQ(t.model.slots()[0], 0) << "the card stays on the table";
  EXPECT_EQ(t.model.card(0).specialType, CardSpecial::Normal);
  EXPECT_EQ(t.model.counters.matchNums, 1) << "breaking a chain scores nothing";
}

// Levels 1 and 2 keep only the current card in the history: the pile gives a new one.
TEST(TableModelSpecials, BreakingAChainOnLevelsOneAndTwoDrawsANewCurrentCard) {
  for (int n : {1, 2}) {
    Timed t(n);
    t.open(level({card(0, 7, S, 0, 0, {}, CardSpecial::Cane)}, 2, {fixedDraw(1, H, 6), fixedDraw(0, C, 9)}));
    t.tap(0);
    const TableCard& current = t.model.card(t.model.current());
    EXPECT_EQ(current.point, 9) << n;
    EXPECT_TRUE(current.faceUp);
    EXPECT_EQ(t.model.undoList(), std::vector<CardId>{t.model.current()});
    EXPECT_TRUE(t.model.pile().empty());
  }
}

// The case no rule covers: one card in the history and none in the pile.
// The table keeps a current card: the thrown one comes back.
TEST(TableModelSpecials, WithNoEarlierCardAndNoPileTheThrownCardStaysCurrent) {
  Timed t(2);
  t.open(level({card(0, 7, S, 0, 0, {}, CardSpecial::Cane)}, 1, {fixedDraw(0, H, 6)}));
  const CardId opening = t.model.current();
  const ChainResult broken = t.model.breakChain(0);
  EXPECT_TRUE(broken.keptThrown);
  EXPECT_EQ(broken.current, opening);
  EXPECT_EQ(t.model.current(), opening);
  EXPECT_EQ(t.model.undoList(), std::vector<CardId>{opening});
  EXPECT_EQ(t.model.card(0).specialType, CardSpecial::Normal);
  EXPECT_TRUE(t.model.canPlay(0)) << "the freed 7 plays on the 6 that stayed";
}

TEST(TableModelSpecials, ArrowCardsStepAfterAMoveAndBackOnUndo) {
  struct Case {
    int code;
    int rank;
    int after;
  };
  for (const Case c : {Case{CardCode::ArrowDown, 1, 13}, Case{CardCode::ArrowUp, 13, 1}, Case{CardCode::ArrowDown, 7, 6}}) {
    Timed t(6);
    // The arrow card is open; the one under the 9 stays face down and does not step.
    t.open(level({card(0, c.rank, 1, -100, 0, {}, c.code), card(1, 4, 1, 100, 0, {2}, c.code), card(2, 9, S, 100, 40)},
                 3, {fixedDraw(2, C, 9), fixedDraw(1, H, 3)}));
    t.timeline.draw();
    EXPECT_EQ(t.model.card(0).point, c.after) << c.code << " " << c.rank;
    EXPECT_EQ(t.model.card(1).point, 4) << "face down: no step";
    const UndoResult back = t.model.undo();
    EXPECT_EQ(back.arrowsStepped, std::vector<CardId>{0});
    EXPECT_EQ(t.model.card(0).point, c.rank);
  }
}

TEST(TableModelSpecials, AMovingArrowCardDoesNotStep) {
  Timed t(6);
  t.open(level({card(0, 5, 1, 0, 0, {}, CardCode::ArrowUp)}, 3));
  t.model.card(0).jumping = true;
  EXPECT_TRUE(t.model.checkUpOrDown().empty());
  EXPECT_EQ(t.model.card(0).point, 5);
}

// The help card is dealt next to the first card that could be played, never
// next to an ice, double-ice or hammer card or one an effect is moving.
TEST(TableModelSpecials, TheHelpCardSkipsCardsThatCannotBePlayed) {
  struct Case {
    const char* what;
    int code;
    bool moving;
  };
  for (const Case c : {Case{"hammer", HAMMER, false}, Case{"ice", ICE, false}, Case{"double ice", DOUBLE_ICE, false},
                       Case{"moving card", 0, true}}) {
    ModelTable t(6);
    t.start(level({card(0, 5, c.code == 0 ? C : 1, -100, 0, {}, c.code), card(1, 12, S, 100, 0)}, 10,
                  {fixedDraw(9, C, 3)}));
    t.model.card(0).jumping = c.moving;
    DrawResult help;
    for (int i = 0; i < 6 && !help.helpCard; ++i) help = t.model.draw();
    ASSERT_TRUE(help.helpCard) << c.what;
    EXPECT_EQ(t.model.card(help.card).point, 13) << c.what << ": next to the Q, not the 5";
  }
}

// Both pay out as they go: the coin card 40 coins won, the +2 card two
// undealt cards under the pile.
TEST(TableModelSpecials, CoinAndPlusTwoCardsLeaveAsTheyTurnAndPayOut) {
  Timed t(6);
  t.open(level({card(0, 0, 1, -100, 0, {2}, CardSpecial::Coin), card(1, 0, 1, 100, 0, {2}, CardSpecial::Give),
                card(2, 8, S, 0, 40, {3}), card(3, 7, C, 0, 80)},
               2, {fixedDraw(1, H, 6)}));
  const std::vector<CardId> pileBefore = t.model.pile();
  t.tap(3);
  t.tap(2);
  EXPECT_EQ(t.model.slots()[0], NO_CARD);
  EXPECT_EQ(t.model.slots()[1], NO_CARD);
  EXPECT_EQ(t.model.current(), 2) << "a collection does not change the current card";
  EXPECT_EQ(t.model.undoList().size(), 1u) << "and cuts the history";
  EXPECT_TRUE(t.model.boardCleared());
  EXPECT_EQ(t.model.counters.totalMatchNum, 1 + 2 + 40);
  const std::vector<CardId>& pile = t.model.pile();
  ASSERT_EQ(pile.size(), pileBefore.size() + 2);
  EXPECT_EQ(std::vector<CardId>(pile.begin() + 2, pile.end()), pileBefore) << "the pile lies on them";
  for (CardId added : {pile[0], pile[1]}) {
    EXPECT_EQ(t.model.card(added).group, CardGroup::Draw);
    EXPECT_EQ(t.model.card(added).point, 0) << "dealt when drawn";
  }
}

TEST(TableModelSpecials, TheFirstPlusTwoOfItsTipWaitsForATap) {
  Timed t(15);
  t.timeline.add2WaitsForTap = true;
  t.open(level({card(0, 0, 1, -100, 0, {2}, CardSpecial::Give), card(1, 0, 1, 100, 0, {3}, CardSpecial::Give),
                card(2, 5, S, -100, 40), card(3, 4, S, 100, 40)},
               2, {fixedDraw(1, H, 6)}));
  t.tap(2);
  EXPECT_EQ(t.model.slots()[0], 0) << "the first +2 waits face up";
  EXPECT_TRUE(t.model.card(0).faceUp);
  EXPECT_TRUE(t.model.canPlay(0));
  t.tap(0);
  EXPECT_EQ(t.model.slots()[0], NO_CARD);
  t.tap(3);
  EXPECT_EQ(t.model.slots()[1], NO_CARD) << "the second pays out at once";
}

}  // namespace
