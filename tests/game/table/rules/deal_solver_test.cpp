// The exact solver: known answers on hand-made deals (runs, K-A wraps, wilds
// in the pile, ice and hammers, arrows, chains, collected cards, cards short
// of cards to be played on), the cards a deal leaves open, and agreement
// with a plain search that plays the table model itself on a few hundred
// small random deals.
#include "game/table/rules/deal_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/core/random.h"
#include "game/table/rules/cover_rule.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/fixed_deal.h"
#include "game/table/table_fixture.h"
#include "game/table/rules/table_model.h"
#include "game/table/rules/table_timeline.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;

constexpr int D = CardColor::Diamond, C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;
constexpr int LEVEL = 40;

SolveResult solve(const MapData& map, int32_t levelNumber = LEVEL) {
  DealSolver solver;
  return solver.solve(map, levelNumber);
}

// A table model dealt and opened as the game does, its timed consequences
// (cards turning, payouts, hammer strikes) run to the end after every move.
struct Table {
  Table(const MapData& map, int32_t levelNumber) : stream(1), random(stream), model(random, levelNumber) {
    model.deal(map, false);
    TableTimeline opening(model);
    opening.openingFlip([] {});
    opening.settle();
  }
  // Taps a tableau card or draws, and lets everything it set off happen.
  static void move(TableModel& model, const SolverMove& m) {
    TableTimeline timeline(model);
    if (m.kind == SolverMove::Kind::Draw)
      timeline.draw();
    else
      timeline.tap(m.key);
    timeline.settle();
  }
  engine::Random stream;
  EngineRuleRandom random;
  TableModel model;
};

// Plays the solver's line on the table model and says whether it clears the board.
bool lineClearsTheBoard(const MapData& map, const std::vector<SolverMove>& moves, int32_t levelNumber = LEVEL) {
  Table t(map, levelNumber);
  for (const SolverMove& m : moves) {
    if (m.kind == SolverMove::Kind::Draw ? !t.model.canDraw() : !t.model.canPlay(m.key)) return false;
    Table::move(t.model, m);
  }
  return t.model.boardCleared();
}

// Three cards over two, a run from the opening card.
MapData smallPeak(int pileTop) {
  return level({card(0, 4, H, -50, 0, {2, 3}), card(1, 9, C, 50, 0, {3, 4}), card(2, 6, S, -100, 60),
                card(3, 7, D, 0, 60), card(4, 8, H, 100, 60)},
               2, {fixedDraw(1, C, pileTop), fixedDraw(0, S, 3)});
}

TEST(DealSolver, FindsTheWinningLineOfAHandMadeDeal) {
  const MapData map = smallPeak(5);  // 5: 6 7 8 9 then the 4 needs the 3 from the pile
  const SolveResult r = solve(map);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.verdict, SolveVerdict::Won);
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
  EXPECT_GT(r.states, 0u);
}

TEST(DealSolver, ProvesADealLost) {
  const SolveResult r = solve(smallPeak(12));  // nothing plays on the Q, and the 3 frees nothing
  EXPECT_EQ(r.verdict, SolveVerdict::Lost);
  EXPECT_TRUE(r.moves.empty());
}

TEST(DealSolver, NeedsTheWrapFromKingToAce) {
  // On the opening K the run A 2 3 is the only way: K and A are neighbours.
  const MapData map = level({card(0, 3, H, 0, 0, {1, 2}), card(1, 2, S, 0, 40, {2}), card(2, 1, D, 0, 80)}, 1,
                            {fixedDraw(0, C, 13)});
  const SolveResult r = solve(map);
  EXPECT_EQ(r.verdict, SolveVerdict::Won);
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
}

TEST(DealSolver, AWildInTheDrawListBridgesAGap) {
  // On the opening 10 the 9 plays; nothing joins 9 and 3 but the wild drawn next.
  MapData map = level({card(0, 9, H, -100, 0), card(1, 3, C, 100, 0)}, 2, {fixedDraw(1, S, 10), "0#100"});
  const SolveResult r = solve(map);
  EXPECT_EQ(r.verdict, SolveVerdict::Won);
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
  map.drawCardList[1] = fixedDraw(0, S, 6);
  EXPECT_EQ(solve(map).verdict, SolveVerdict::Lost);
}

TEST(DealSolver, AHammerBreaksTheIceItFindsFaceUp) {
  // The ice 6 is open from the start; the hammer under the 9 strikes once the 9 is played.
  const MapData map = level({card(0, 6, D, -100, 0, {}, CardCode::Ice), card(1, 1, D, 100, 0, {2}, CardCode::Hammer),
                             card(2, 9, S, 100, 40)},
                            2, {fixedDraw(1, C, 10), fixedDraw(0, C, 7)});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  ASSERT_EQ(r.moves.size(), 3u);
  EXPECT_EQ(moveText(r.moves[0]), "play 2");
  EXPECT_EQ(moveText(r.moves[1]), "draw");
  EXPECT_EQ(moveText(r.moves[2]), "play 0");
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
}

TEST(DealSolver, DoubleIceNeedsTwoHammers) {
  // The open hammer strikes at the opening flip (double ice becomes ice); the
  // second, under the 7, strikes when the 7 is played, and the 6 is free.
  MapData map = level({card(0, 6, D, -150, 0, {}, CardCode::DoubleIce), card(1, 1, D, 0, 0, {}, CardCode::Hammer),
                       card(2, 1, D, 150, 0, {3}, CardCode::Hammer), card(3, 7, C, 150, 40)},
                      1, {fixedDraw(0, S, 8)});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  EXPECT_EQ(r.moves.size(), 2u);
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
  map.gameCardList[2].specialType = CardSpecial::Normal;
  map.gameCardList[2].color = H;
  EXPECT_EQ(solve(map).verdict, SolveVerdict::Lost) << "one strike short";
}

TEST(DealSolver, AnArrowCardStepsWithEveryMove) {
  // A rising 5: play the 2 on the opening 3 (the arrow shows 6), draw the 8
  // (it shows 7), and the arrow plays on the 8.
  MapData map = level({card(0, 5, D, -100, 0, {}, CardCode::ArrowUp), card(1, 2, C, 100, 0)}, 2,
                      {fixedDraw(1, S, 3), fixedDraw(0, S, 8)});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  ASSERT_EQ(r.moves.size(), 3u);
  EXPECT_EQ(moveText(r.moves[0]), "play 1");
  EXPECT_EQ(moveText(r.moves[1]), "draw");
  EXPECT_EQ(moveText(r.moves[2]), "play 0");
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
  map.gameCardList[0].specialType = CardCode::ArrowDown;  // 4, then 3: never next to 8
  EXPECT_EQ(solve(map).verdict, SolveVerdict::Lost);
}

TEST(DealSolver, ABrokenChainLetsTheCurrentCardFallBack) {
  // On the opening wild: play the 6, tap the chained 5 (its chain breaks and
  // the wild is current again), then play the 5 on the wild.
  const MapData map = level({card(0, 5, C, -150, 0, {}, CardSpecial::Cane), card(1, 6, H, 150, 0)}, 1, {"0#100"});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  ASSERT_EQ(r.moves.size(), 3u);
  EXPECT_EQ(moveText(r.moves[0]), "play 1");
  EXPECT_EQ(moveText(r.moves[1]), "play 0");
  EXPECT_EQ(moveText(r.moves[2]), "play 0");
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
  // On level 2 the history keeps only the opening card and the pile is empty:
  // the table keeps the thrown card current, and the level is won all the same.
  const SolveResult two = solve(map, 2);
  ASSERT_EQ(two.verdict, SolveVerdict::Won);
  EXPECT_TRUE(lineClearsTheBoard(map, two.moves, 2));
}

TEST(DealSolver, ABrokenChainWithNothingBeforeDrawsTheNextCard) {
  // Breaking the chained 8 on the opening 9 draws the 6, which takes the 7, then the 8.
  const MapData map = level({card(0, 8, C, -150, 0, {}, CardSpecial::Cane), card(1, 7, H, 150, 0)}, 2,
                            {fixedDraw(1, S, 9), fixedDraw(0, S, 6)});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  ASSERT_EQ(r.moves.size(), 3u);
  EXPECT_EQ(moveText(r.moves[0]), "play 0");
  EXPECT_EQ(moveText(r.moves[1]), "play 1");
  EXPECT_EQ(moveText(r.moves[2]), "play 0");
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
}

TEST(DealSolver, CollectedCardsLeaveAtOnceAndFreeWhatLiesUnder) {
  // A +2 card on a coin card on the 5: the opening flip collects both.
  const MapData map = level({card(0, 5, H, 0, 0, {1, 2}), card(1, 1, D, 0, 30, {2}, CardSpecial::Coin),
                             card(2, 1, D, 0, 60, {}, CardSpecial::Give)},
                            1, {fixedDraw(0, S, 4)});
  const SolveResult r = solve(map);
  ASSERT_EQ(r.verdict, SolveVerdict::Won);
  ASSERT_EQ(r.moves.size(), 1u);
  EXPECT_EQ(moveText(r.moves[0]), "play 0");
  EXPECT_TRUE(lineClearsTheBoard(map, r.moves));
}

TEST(DealSolver, CardsThatCannotEachHaveACardToBePlayedOnAreLostAtOnce) {
  // Both open 5s need a 4 or a 6, and each card takes one card only.
  struct Case {
    const char* name;
    int32_t pileBottom;
    SolveVerdict verdict;
  } cases[] = {
      {"one 4 for two 5s", 12, SolveVerdict::Lost},
      {"a 6 drawn for the second 5", 6, SolveVerdict::Won},
  };
  for (const Case& c : cases) {
    const MapData map = level({card(0, 5, D, -100, 0), card(1, 5, C, 100, 0)}, 2,
                              {fixedDraw(1, S, 4), fixedDraw(0, H, c.pileBottom)});
    const SolveResult r = solve(map);
    EXPECT_EQ(r.verdict, c.verdict) << c.name;
    if (c.verdict == SolveVerdict::Lost) {
      EXPECT_EQ(r.states, 0u) << c.name << ": no move is tried";
    } else {
      EXPECT_TRUE(lineClearsTheBoard(map, r.moves)) << c.name;
    }
  }
}

TEST(DealSolver, SaysWhichCardsAreOpen) {
  MapData map = smallPeak(5);
  map.gameCardList[3].point = 0;
  map.gameCardList[1].color = 0;
  map.drawCardList.pop_back();
  const SolveResult r = solve(map);
  EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
  EXPECT_EQ(r.error, "not every card is fixed: tableau cards 1 3; draw positions 0");
}

TEST(DealSolver, ALimitStopsTheSearchUndecided) {
  DealSolver solver;
  const SolveResult r = solver.solve(smallPeak(12), LEVEL, {.maxStates = 1});
  EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
  EXPECT_TRUE(r.error.empty());
}

// A plain search that plays the table model itself: every legal tap or the
// draw from here, on a copy of the model, until the board is clear.
bool modelCanClear(const TableModel& model) {
  if (model.boardCleared()) return true;
  for (CardId id : model.slots()) {
    if (id == NO_CARD || !model.canPlay(id)) continue;
    TableModel next = model;
    Table::move(next, {SolverMove::Kind::Play, id});
    if (modelCanClear(next)) return true;
  }
  if (!model.canDraw()) return false;
  TableModel next = model;
  Table::move(next, {SolverMove::Kind::Draw, -1});
  return modelCanClear(next);
}

// A small random deal: up to seven cards dropped on a 3 x 3 grid with jitter
// (the cover rule links them), match-rule kinds now and then, a short fixed pile.
MapData randomSmallDeal(std::mt19937& rng) {
  auto pick = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  const int n = pick(3, 7);
  std::vector<int> numbers(CARD_COUNT);
  std::iota(numbers.begin(), numbers.end(), 0);
  std::shuffle(numbers.begin(), numbers.end(), rng);
  const int kinds[] = {CardSpecial::Wild, CardSpecial::Red, CardSpecial::Black, CardSpecial::Red_Wild,
                       CardSpecial::Black_Wild, 401, 402, 403, 404, 405, 406};
  std::vector<CardData> cards;
  for (int i = 0; i < n; ++i) {
    const int number = numbers[static_cast<size_t>(i)];
    CardData d = card(i, rankOfNumber(number), suitOfNumber(number), static_cast<float>(pick(-1, 1) * 70 + pick(-20, 20)),
                      static_cast<float>(pick(-1, 1) * 90 + pick(-20, 20)));
    if (pick(0, 5) == 0) d.specialType = kinds[pick(0, 10)];
    cards.push_back(d);
  }
  const auto covers = coverLists(cards);
  for (int i = 0; i < n; ++i) cards[static_cast<size_t>(i)].preCardList = covers[static_cast<size_t>(i)];
  const int pile = pick(2, 10);
  std::vector<std::string> draws;
  for (int p = 0; p < pile; ++p) {
    const int value = pick(0, 8) == 0 ? pick(DrawValue::Wild, DrawValue::BlackWild) : pick(1, CARD_COUNT);
    draws.push_back(std::to_string(p) + "#" + std::to_string(value));
  }
  return level(cards, pile, draws);
}

// Small random deals with the kinds that react on the table: a chained card,
// ice with its hammers, an arrow, +2 and coin cards.
MapData randomSpecialDeal(std::mt19937& rng) {
  auto pick = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  MapData map = randomSmallDeal(rng);
  auto& cards = map.gameCardList;
  std::vector<int32_t> kinds;
  switch (pick(0, 4)) {
    case 0: kinds = {CardCode::Ice, CardCode::Hammer}; break;
    case 1: kinds = {CardCode::DoubleIce, CardCode::Hammer, CardCode::Hammer}; break;
    case 2: kinds = {CardSpecial::Cane}; break;
    case 3: kinds = {pick(0, 1) ? CardCode::ArrowUp : CardCode::ArrowDown}; break;
    default: kinds = {pick(0, 1) ? CardSpecial::Give : CardSpecial::Coin}; break;
  }
  for (size_t i = 0; i < kinds.size() && i < cards.size(); ++i) cards[cards.size() - 1 - i].specialType = kinds[i];
  return map;
}

// The random deals are played under level 1's rules, where the combo meter
// does not run: its rewards would add cards the stricter solver never counts on.
constexpr int32_t NO_METER_LEVEL = 1;

TEST(DealSolver, AgreesWithAPlainSearchOnTheTableModel) {
  std::mt19937 rng(2024);
  DealSolver solver;
  int won = 0;
  for (int deal = 0; deal < 300; ++deal) {
    const MapData map = randomSmallDeal(rng);
    const SolveResult r = solver.solve(map, NO_METER_LEVEL);
    ASSERT_TRUE(r.error.empty()) << r.error;
    const bool clearable = modelCanClear(Table(map, NO_METER_LEVEL).model);
    ASSERT_EQ(r.won(), clearable) << "deal " << deal << ": " << mapDataToJson(map).dump();
    if (r.won()) {
      ++won;
      EXPECT_TRUE(lineClearsTheBoard(map, r.moves, NO_METER_LEVEL)) << "deal " << deal;
    }
  }
  // Both answers occur often enough for the comparison to mean something.
  EXPECT_GT(won, 50);
  EXPECT_LT(won, 250);
}

bool hasPlusTwo(const MapData& map) {
  return std::any_of(map.gameCardList.begin(), map.gameCardList.end(),
                     [](const CardData& d) { return d.specialType == CardSpecial::Give; });
}

// The same with special cards: the solver's reactions are the table's. A +2
// card also gives the table two cards under the pile, which the stricter
// solver never counts on: there, what the solver wins the table wins.
TEST(DealSolver, AgreesWithTheTableOnSpecialCards) {
  std::mt19937 rng(99);
  DealSolver solver;
  int won = 0, plusTwo = 0;
  for (int deal = 0; deal < 300; ++deal) {
    const MapData map = randomSpecialDeal(rng);
    const SolveResult r = solver.solve(map, NO_METER_LEVEL);
    ASSERT_TRUE(r.error.empty()) << r.error;
    const bool clearable = modelCanClear(Table(map, NO_METER_LEVEL).model);
    if (hasPlusTwo(map)) {
      ++plusTwo;
      ASSERT_TRUE(!r.won() || clearable) << "deal " << deal << ": " << mapDataToJson(map).dump();
    } else {
      ASSERT_EQ(r.won(), clearable) << "deal " << deal << ": " << mapDataToJson(map).dump();
    }
    if (r.won()) {
      ++won;
      EXPECT_TRUE(lineClearsTheBoard(map, r.moves, NO_METER_LEVEL)) << "deal " << deal;
    }
  }
  EXPECT_GT(won, 40);
  EXPECT_GT(plusTwo, 10);
}

}  // namespace
