#include "game/table/rules/target_player.h"

#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;

constexpr int D = CardColor::Diamond, C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;
constexpr TargetData RED{ColorType::Red, 0}, BLACK{ColorType::Black, 0};

// The opening card is the 2 of diamonds; the 3 of clubs follows it, and the
// 9 of hearts and 10 of spades make a red-black run that it cannot start.
MapData runOutOfReach(int pile) {
  return level({card(0, 3, C, -300, 0), card(1, 9, H, 0, 0), card(2, 10, S, 300, 0)}, pile, {fixedDraw(pile - 1, D, 2)});
}

TEST(TargetPlayer, DrawsForACardThatStartsAWholeRunWhileThePileIsLong) {
  struct Case {
    int pile;
    PlayerMove::Kind kind;
    const char* why;
  };
  for (const Case& c : {Case{8, PlayerMove::Kind::Draw, "a pile of 7 after the opening card, 3 tableau cards"},
                        Case{3, PlayerMove::Kind::Play, "a pile of 2: the board comes first"}}) {
    table_test::ModelTable t(6);
    t.start(runOutOfReach(c.pile));
    ASSERT_EQ(t.model.card(t.model.current()).asMatchCard().rank, 2);
    const PlayerMove move = chooseTargetMove(t.model, {RED, BLACK}, 0);
    EXPECT_EQ(move.kind, c.kind) << c.why;
    if (c.kind == PlayerMove::Kind::Play) {
      EXPECT_EQ(move.card, 0);
    }
    // With a streak going a draw would throw it away: the plain player's 3 is played.
    EXPECT_EQ(chooseTargetMove(t.model, {RED, BLACK, RED}, 1).kind, PlayerMove::Kind::Play) << c.why;
  }
}

TEST(TargetPlayer, KeepsTheCardsOfAFirstRankStepWhileOtherPlaysAreThere) {
  // On the opening 6 of hearts the 7 of clubs plays, and so may the 5 of
  // spades; no red card could follow the 7 yet.
  const std::vector<TargetData> sevenThenRed = {{ColorType::Any, 7}, RED};
  struct Case {
    bool withFive;
    CardId played;
    const char* why;
  };
  for (const Case& c : {Case{true, 1, "the 5 first, the 7 kept"}, Case{false, 0, "with nothing else to play the 7 is played"}}) {
    std::vector<CardData> cards = {card(0, 7, C, -200, 0)};
    if (c.withFive) cards.push_back(card(1, 5, S, 200, 0));
    table_test::ModelTable t(6);
    t.start(level(cards, 1, {fixedDraw(0, H, 6)}));
    ASSERT_EQ(t.model.card(t.model.current()).asMatchCard().rank, 6);
    const PlayerMove move = chooseTargetMove(t.model, sevenThenRed, 0);
    EXPECT_EQ(move.kind, PlayerMove::Kind::Play) << c.why;
    EXPECT_EQ(move.card, c.played) << c.why;
  }
}

}  // namespace
