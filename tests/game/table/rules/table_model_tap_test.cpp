// One tap on the bare model: judged and carried out in one call, with
// everything the screen shows of it in the outcome.
#include <gtest/gtest.h>

#include "game/table/rules/table_model.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using Table = table_test::ModelTable;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

// Card 0 (5S) lies under 1 (6S) and 2 (4H); a falling arrow card (3) lies
// open; the pile opens with the 7 of clubs, then the 5 and the 9.
MapData board() {
  // Fixed draws are numbered from the bottom of the pile, so index 2 of three is the 7 that opens.
  // Two cards then remain, with the 5 on top.
  return level({card(0, 5, S, 0, 0, {1, 2}), card(1, 6, S, -40, 40), card(2, 4, H, 40, 40),
                card(3, 10, 1, 200, 0, {}, CardCode::ArrowDown)},
               3, {fixedDraw(2, C, 7), fixedDraw(1, C, 5), fixedDraw(0, C, 9)});
}

TEST(TableModelTap, APlayableCardIsPlayedAndTheArrowsStep) {
  Table t(6);
  t.start(board());
  const CardId opening = t.model.current();
  // The 6 goes on the opening 7, one rank apart. The same call also steps the open arrow card,
  // from 10 down to 9, so the outcome carries both the play and the step.
  const TapOutcome out = t.model.tap(1);
  EXPECT_EQ(out.result, TapResult::Played);
  EXPECT_EQ(out.card, 1);
  EXPECT_EQ(out.played.card, 1);
  EXPECT_EQ(out.played.previous, opening);
  EXPECT_EQ(out.played.streak, 1);
  EXPECT_EQ(out.played.meter.dot, 1);
  EXPECT_TRUE(out.played.undoListGrew);
  EXPECT_EQ(out.arrowsStepped, std::vector<CardId>{3});
  EXPECT_EQ(t.model.card(3).point, 9);
  EXPECT_EQ(t.model.current(), 1);
  EXPECT_EQ(t.model.slots()[1], NO_CARD);
  EXPECT_TRUE(out.playable.empty()) << "a move does not list the playable cards";

  const TapOutcome second = t.model.tap(2);  // the 4 does not go on the 6
  EXPECT_EQ(second.result, TapResult::Refused);
}

TEST(TableModelTap, ARefusedTapChangesNothingAndListsThePlayableCards) {
  struct Case {
    const char* what;
    CardId card;
  };
  // The two rows are refused for different reasons: card 0 still has two cards over it, while card
  // 2 is free but its 4 is two ranks from the 7. Only the 6 fits the 7, so both list card 1 alone.
  for (const Case c : {Case{"covered", 0}, Case{"the match rule says no", 2}}) {
    Table t(6);
    t.start(board());
    const CardId current = t.model.current();
    // This is a copy taken before the tap, so the comparison below sees a change made by the tap
    // itself.
    const TableCounters before = t.model.counters;
    const TapOutcome out = t.model.tap(c.card);
    EXPECT_EQ(out.result, TapResult::Refused) << c.what;
    EXPECT_EQ(out.playable, std::vector<CardId>{1}) << c.what;
    EXPECT_TRUE(out.arrowsStepped.empty()) << c.what;
    EXPECT_EQ(t.model.card(3).point, 10) << c.what << ": no move, no step";
    EXPECT_EQ(t.model.current(), current) << c.what;
    EXPECT_EQ(t.model.slots()[static_cast<size_t>(c.card)], c.card) << c.what;
    EXPECT_EQ(t.model.counters.matchCount, before.matchCount) << c.what;
  }
}

TEST(TableModelTap, ThePilesTopCardIsDrawnPastThePlayableCards) {
  Table t(6);
  t.start(board());
  const CardId top = t.model.pile().back();
  const TapOutcome out = t.model.tap(top);
  EXPECT_EQ(out.result, TapResult::Drawn);
  // The list is worked out against the 7 that was current before the draw. Against the drawn 5
  // both the 6 and the 4 would fit, and card 2 would be listed too.
  EXPECT_EQ(out.playable, std::vector<CardId>{1}) << "the draw missed the 6";
  EXPECT_EQ(out.drawn.card, top);
  EXPECT_EQ(t.model.current(), top);
  EXPECT_EQ(out.arrowsStepped, std::vector<CardId>{3});
  EXPECT_EQ(t.model.counters.drawCount, 1);
}

TEST(TableModelTap, OnlyThePilesTopCardTakesATap) {
  Table t(6);
  t.start(board());
  const std::vector<CardId> pile = t.model.pile();
  const CardId current = t.model.current();
  // These are the bottom of the pile, the current card that has already left it, an id equal to
  // the card count, and no card at all. The pile must hold at least two cards here, or its front
  // would also be its top and would be drawn.
  for (CardId id : {pile.front(), current, static_cast<CardId>(t.model.cardCount()), NO_CARD}) {
    const TapOutcome out = t.model.tap(id);
    EXPECT_EQ(out.result, TapResult::Ignored) << id;
    EXPECT_EQ(t.model.pile(), pile) << id;
    EXPECT_EQ(t.model.current(), current) << id;
  }
}

TEST(TableModelTap, AWildCurrentCardRefusesTheDraw) {
  Table t(6);
  // The single fixed draw makes the opening card a wild. The tap below is on the true top of the
  // pile, so the answer is DrawRefused and not Ignored, and the card stays where it was.
  t.start(level({card(0, 9, S, 0, 0)}, 2, {"1#100"}));
  const CardId top = t.model.pile().back();
  const TapOutcome out = t.model.tap(top);
  EXPECT_EQ(out.result, TapResult::DrawRefused);
  EXPECT_EQ(t.model.pile().back(), top);
}

TEST(TableModelTap, TheTutorialHoldsTheDrawWhileACardIsPlayable) {
  struct Case {
    int point;  // of the only tableau card, over a 7 of clubs
    TapResult result;
  };
  // Over the 7 a 6 can be played, so the draw is held back; a 2 cannot, so the draw goes through.
  for (const Case c : {Case{6, TapResult::DrawHeld}, Case{2, TapResult::Drawn}}) {
    Table t(6);
    t.start(level({card(0, c.point, S, 0, 0)}, 3, {fixedDraw(2, C, 7)}));
    const CardId top = t.model.pile().back();
    // The second argument turns the tutorial's hold on. Without it a draw goes ahead even when a
    // card could be played, as the draw test above shows.
    const TapOutcome out = t.model.tap(top, true);
    EXPECT_EQ(out.result, c.result) << c.point;
    // One comparison covers both rows: the top card must still be on the pile exactly when the
    // draw was held.
    EXPECT_EQ(t.model.pile().back() == top, c.result == TapResult::DrawHeld) << c.point;
  }
}

TEST(TableModelTap, PlusTwoAndChainedCardsAreCarriedOutAsTheirKindSays) {
  struct Case {
    int code;
    TapResult result;
  };
  // Both rows tap the same open card and differ only in its special code, which decides between
  // collecting it and breaking its chain.
  for (const Case c : {Case{CardSpecial::Give, TapResult::Collected}, Case{CardSpecial::Cane, TapResult::ChainBroken}}) {
    Table t(6);
    t.start(level({card(0, 6, S, 0, 0, {}, c.code), card(1, 9, S, 100, 0)}, 3, {fixedDraw(1, C, 3), fixedDraw(2, C, 7)}));
    // Taken after the opening card has left, so it is 2 here and the collection must bring it to
    // 4.
    const size_t pile = t.model.pile().size();
    const TapOutcome out = t.model.tap(0);
    ASSERT_EQ(out.result, c.result) << c.code;
    if (c.result == TapResult::Collected) {
      EXPECT_EQ(out.collected.added.size(), 2u);
      EXPECT_EQ(t.model.pile().size(), pile + 2);
      EXPECT_EQ(t.model.slots()[0], NO_CARD);
    } else {
      EXPECT_EQ(t.model.card(0).specialType, CardSpecial::Normal) << "the chain broke; the card stays";
      EXPECT_EQ(out.chain.chained, 0);
      // The history holds only the opening card, so there is nothing to fall back to and the pile
      // supplies the new current card. The assert must come first, because the next line reads
      // through the optional result.
      ASSERT_TRUE(out.chain.drawn) << "no earlier card: the pile's top became current";
      EXPECT_EQ(t.model.current(), out.chain.drawn->card);
    }
  }
}

// One short of a full meter with nothing left to play, from level 8 on, the
// wild button's hint is due; the meter does not run on level 1.
TEST(TableModelTap, TheMetersStepSaysWhatItsViewShows) {
  struct Case {
    int level;
    int point;  // the second card: a 5 stays playable on the played 6, a 2 does not
    MeterStep step;
  };
  // Each step lists dot, reward, oneShort and wildTip. Two dots plus the played 6 make 3 of 4, so
  // the meter is one short and the reward stays -1. The tip also needs level 8 and no playable
  // card: a 5 left beside the 6 stops it, and so does level 7. On level 1 the dot reads 0 although
  // the counter was set to 2.
  for (const Case c : {Case{8, 2, {3, -1, true, true}}, Case{8, 5, {3, -1, true, false}},
                       Case{7, 2, {3, -1, true, false}}, Case{1, 2, {0, -1, false, false}}}) {
    Table t(c.level);
    t.model.setHitType(2);  // a four-dot meter
    // The meter is set before the start, and the start must keep it: the dots expected below count
    // on from this value.
    t.model.counters.hitNums = 2;
    t.start(level({card(0, 6, S, 0, 0), card(1, c.point, H, 100, 0)}, 3, {fixedDraw(2, C, 7)}));
    const TapOutcome out = t.model.tap(0);
    ASSERT_EQ(out.result, TapResult::Played);
    const MeterStep& step = out.played.meter;
    const std::string what = std::to_string(c.level) + " " + std::to_string(c.point);
    EXPECT_EQ(step.dot, c.step.dot) << what;
    EXPECT_EQ(step.reward, c.step.reward) << what;
    EXPECT_EQ(step.oneShort, c.step.oneShort) << what;
    EXPECT_EQ(step.wildTip, c.step.wildTip) << what;
  }
}

TEST(TableModelTap, TheMoveThatFillsTheMeterSaysItsReward) {
  Table t(6);
  t.model.setHitType(2);
  // Three dots plus this play make four, which fills the meter. The step then carries a reward in
  // place of -1 and still shows the full 4 dots, and a full meter is no longer one short.
  t.model.counters.hitNums = 3;
  t.start(level({card(0, 6, S, 0, 0), card(1, 2, H, 100, 0)}, 3, {fixedDraw(2, C, 7)}));
  const MeterStep step = t.model.tap(0).played.meter;
  EXPECT_EQ(step.reward, 2);
  EXPECT_EQ(step.dot, 4) << "the last dot fills the four-dot meter";
  EXPECT_FALSE(step.oneShort);
  EXPECT_FALSE(step.wildTip);
}

}  // namespace
