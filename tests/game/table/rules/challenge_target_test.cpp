// The challenge target: which card meets which step, the words a target is
// shown in, and the streak with its undo history.
#include "game/table/rules/challenge_target.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"

namespace {

// Leaving the rank out gives 0, which stands for any rank: step(ColorType::Heart) is met by the 2
// of hearts.
constexpr TargetData step(ColorType color, int32_t point = 0) { return {color, point}; }
// Suit and rank come first here, while MatchCard itself starts with the code; mind the order when
// adding rows.
constexpr MatchCard card(int32_t suit, int32_t rank, int32_t code = CardSpecial::Normal) { return {code, suit, rank}; }
// A plus card carries a suit of its own colour, as the level files give it.
constexpr MatchCard plus(int32_t code) { return {code, code <= 403 ? CardColor::Heart : CardColor::Spade, 0}; }

TEST(CheckTarget, MeetsEachKindOfStepByItsOwnRule) {
  struct Case {
    const char* what;
    TargetData target;
    MatchCard played;
    bool meets;
  };
  // A colour card goes by its code and not its suit, so a red one with a club suit still meets a
  // diamond step. Plus cards carry rank 0 and take their two ranks from the code: 401 meets 1 and
  // 13, 403 meets 11 and 12, and 404 to 406 repeat the pairs in black.
  const Case cases[] = {
      {"any card", step(ColorType::Any), card(CardColor::Club, 7), true},
      {"a rank in any suit", step(ColorType::Any, 7), card(CardColor::Heart, 7), true},
      {"another rank", step(ColorType::Any, 7), card(CardColor::Heart, 8), false},
      {"a suit", step(ColorType::Heart), card(CardColor::Heart, 2), true},
      {"another suit", step(ColorType::Heart), card(CardColor::Diamond, 2), false},
      {"a red colour card is every red suit", step(ColorType::Diamond), card(CardColor::Club, 5, CardSpecial::Red), true},
      {"a black colour card is no red suit", step(ColorType::Heart), card(CardColor::Club, 5, CardSpecial::Black), false},
      {"a black colour card is every black suit", step(ColorType::Spade), card(CardColor::Heart, 5, CardSpecial::Black), true},
      {"red, any rank", step(ColorType::Red), card(CardColor::Diamond, 9), true},
      {"red is never a black suit", step(ColorType::Red), card(CardColor::Spade, 9), false},
      {"red with a rank", step(ColorType::Red, 9), card(CardColor::Heart, 9), true},
      {"red with another rank", step(ColorType::Red, 9), card(CardColor::Heart, 10), false},
      {"black, any rank", step(ColorType::Black), card(CardColor::Club, 1), true},
      {"black is never a red suit", step(ColorType::Black, 1), card(CardColor::Heart, 1), false},
      {"red plus A/K at rank 1", step(ColorType::Red, 1), plus(401), true},
      {"red plus K/Q is no ace", step(ColorType::Red, 1), plus(402), false},
      {"red plus Q/J at rank 11", step(ColorType::Red, 11), plus(403), true},
      {"red plus K/Q at rank 12", step(ColorType::Red, 12), plus(402), true},
      {"red plus Q/J at rank 12", step(ColorType::Red, 12), plus(403), true},
      {"red plus A/K at rank 13", step(ColorType::Red, 13), plus(401), true},
      {"red plus Q/J is no king", step(ColorType::Red, 13), plus(403), false},
      {"a black plus card is never red", step(ColorType::Red), plus(404), false},
      {"black plus A/K at rank 1", step(ColorType::Black, 1), plus(404), true},
      {"black plus Q/J at rank 11", step(ColorType::Black, 11), plus(406), true},
      {"black plus K/Q at rank 12", step(ColorType::Black, 12), plus(405), true},
      {"black plus K/Q at rank 13", step(ColorType::Black, 13), plus(405), true},
      {"black plus A/K is no jack", step(ColorType::Black, 11), plus(404), false},
      {"a red plus card is never black", step(ColorType::Black, 1), plus(401), false},
      {"any colour: a plus card standing for the rank", step(ColorType::Any, 12), plus(405), true},
      {"any colour: a plus card standing for others", step(ColorType::Any, 1), plus(403), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckTarget(c.target, c.played), c.meets) << c.what;
}

TEST(TargetText, CountsRunsOfEqualSteps) {
  struct Case {
    std::vector<TargetData> target;
    const char* text;
  };
  // Neighbouring steps merge into a count when both colour and rank agree: two reds become "2 red
  // cards", while a 6 and a 7 of any colour stay apart. Ranks 1 and 13 are written as words.
  const Case cases[] = {
      {{step(ColorType::Red), step(ColorType::Red), step(ColorType::Black)}, "2 red cards, then a black card"},
      {{step(ColorType::Heart), step(ColorType::Club), step(ColorType::Club)}, "a heart, then 2 clubs"},
      {{step(ColorType::Any, 6), step(ColorType::Any, 7), step(ColorType::Red, 8)}, "a 6, then a 7, then a red 8"},
      {{step(ColorType::Any, 1), step(ColorType::Black, 13)}, "an ace, then a black king"},
  };
  for (const Case& c : cases) EXPECT_EQ(targetText(c.target), c.text);
}

class StreakTest : public ::testing::Test {
 protected:
  // The index counts the steps met, so it is also the place of the next step, and 3 means
  // complete. Red at both ends lets a red card that misses the middle step still meet the first.
  TargetStreak streak{{step(ColorType::Red), step(ColorType::Black), step(ColorType::Red)}};
  static constexpr MatchCard RED = card(CardColor::Heart, 4);
  static constexpr MatchCard BLACK = card(CardColor::Spade, 5);
};

TEST_F(StreakTest, AMissThatMeetsTheFirstStepRestartsAtOne) {
  streak.play(RED);
  // Step 1 wants black, so this red misses; it does meet step 0, and counts as the first card of a
  // new streak, leaving 1 and not 0.
  const StreakStep missed = streak.play(RED);
  EXPECT_TRUE(missed.restarted);
  EXPECT_EQ(streak.curTargetIndex(), 1);
  streak.play(RED);
  streak.play(BLACK);
  EXPECT_EQ(streak.curTargetIndex(), 2);
  // The last step wants red and so does the first, so this black meets neither and the index falls
  // from 2 to 0.
  streak.play(BLACK);
  EXPECT_EQ(streak.curTargetIndex(), 0) << "a miss that does not meet the first step";
}

TEST_F(StreakTest, ADrawBreaksTheStreak) {
  streak.play(RED);
  streak.breakStreak();
  EXPECT_EQ(streak.curTargetIndex(), 0);
  // The history holds the index after each move, from the opening card's 0. A break adds a 0 and
  // leaves the earlier entries alone, which is what lets an undo bring the streak back.
  EXPECT_EQ(streak.undoList(), (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(StreakTest, AnUndoGoesBackToTheStreakOfTheMoveItReturnsTo) {
  EXPECT_FALSE(streak.undo()) << "only the opening card's entry";
  EXPECT_EQ(streak.undoList(), (std::vector<int32_t>{0}));
  streak.play(RED);
  streak.play(BLACK);
  // Entries 0, 1, 2 lose the last one, and the index follows the new end of the list, 1.
  ASSERT_TRUE(streak.undo());
  EXPECT_EQ(streak.curTargetIndex(), 1);
  streak.breakStreak();
  ASSERT_TRUE(streak.undo());
  EXPECT_EQ(streak.curTargetIndex(), 1) << "undoing a draw gives the streak back";
}

TEST_F(StreakTest, TheWildBoostersCardKeepsTheStreakThroughItsUndo) {
  streak.play(RED);
  // Keeping the streak still adds an entry, giving 0, 1, 1. The booster's card thus has its own
  // undo: the first returns to 1, the second to 0.
  streak.keep();
  EXPECT_EQ(streak.curTargetIndex(), 1);
  ASSERT_TRUE(streak.undo());
  EXPECT_EQ(streak.curTargetIndex(), 1);
  ASSERT_TRUE(streak.undo());
  EXPECT_EQ(streak.curTargetIndex(), 0);
}

TEST_F(StreakTest, AChainsFallBackAndACutHistoryKeepTheStreak) {
  streak.play(RED);
  streak.play(BLACK);
  // Takes the newest entry off but leaves the index alone, so the two may differ afterwards: the
  // index is 2 while the list ends in 1. An undo, by contrast, moves both.
  streak.dropLast();
  EXPECT_EQ(streak.curTargetIndex(), 2);
  EXPECT_EQ(streak.undoList(), (std::vector<int32_t>{0, 1}));
  streak.play(BLACK);
  streak.cut();
  EXPECT_EQ(streak.undoList().size(), 1u);
}

TEST_F(StreakTest, OnceCompleteNothingChangesIt) {
  streak.play(RED);
  streak.play(BLACK);
  EXPECT_TRUE(streak.play(RED).completed);
  streak.breakStreak();
  // Completion is final: the undo is refused although three moves were played, and neither the
  // break before it nor the card after it moves the index from 3.
  EXPECT_FALSE(streak.undo());
  streak.play(BLACK);
  EXPECT_TRUE(streak.complete());
  EXPECT_EQ(streak.curTargetIndex(), 3);
}

}  // namespace
