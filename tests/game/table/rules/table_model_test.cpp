// The card table's rules without a screen: the deal, plays that uncover,
// draws with the help card, the meter's counters and undo, and a whole level
// played on the model giving the same result as the animated game.
#include "game/table/rules/table_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/random.h"
#include "game/state/time_manger.h"
#include "game/table/autoplay_bot.h"
#include "game/table/engine_rule_random.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

using Table = table_test::ModelTable;

// A small board: card 0 (5S) lies under 1 (6S) and 2 (4H); the pile opens
// with the 7 of clubs, then the 5 and the 9.
MapData twoOnOne() {
  return level({card(0, 5, S, 0, 0, {1, 2}), card(1, 6, S, -40, 40), card(2, 4, H, 40, 40)}, 3,
               {fixedDraw(2, C, 7), fixedDraw(1, C, 5), fixedDraw(0, C, 9)});
}

TEST(TableModel, DealsCoverCountsFixedCardsAndThePile) {
  Table t(6);
  t.model.deal(twoOnOne(), false);
  EXPECT_EQ(t.model.card(0).aboveCount, 2);
  EXPECT_EQ(t.model.card(1).below, std::vector<CardId>{0});
  ASSERT_EQ(t.model.pile().size(), 3u);
  EXPECT_EQ(t.model.card(t.model.pile().back()).point, 7);
  EXPECT_EQ(t.model.deck().cards().size(), 49u);  // the three fixed tableau cards left the deck
  EXPECT_FALSE(t.model.card(1).faceUp);
  EXPECT_TRUE(t.model.uncoveredWaiting());
  t.flipFree();
  EXPECT_FALSE(t.model.uncoveredWaiting());
  EXPECT_FALSE(t.model.flip(0));  // covered: it stays face down
}

TEST(TableModel, APlayUncoversOnlyWithTheLastCoverAndCanBeUndone) {
  Table t(6);
  t.start(twoOnOne());
  EXPECT_FALSE(t.model.canPlay(0));  // covered
  EXPECT_FALSE(t.model.canPlay(2));  // a 4 on a 7
  ASSERT_TRUE(t.model.canPlay(1));
  const PlayResult first = t.model.play(1);
  EXPECT_TRUE(first.uncovered.empty());
  EXPECT_EQ(first.streak, 1);
  EXPECT_TRUE(first.undoListGrew);
  EXPECT_EQ(t.model.current(), 1);
  ASSERT_TRUE(t.model.canDraw());
  const DrawResult drawn = t.model.draw();
  EXPECT_EQ(drawn.dotsTaken, 1);
  EXPECT_EQ(t.model.counters.matchNums, 0);
  const PlayResult second = t.model.play(2);
  EXPECT_EQ(second.uncovered, std::vector<CardId>{0});
  EXPECT_EQ(second.streak, 1);
  EXPECT_EQ(t.model.counters.totalMatchNum, 2);

  // Back: the 4 covers the 5 again, then the draw goes back on the pile face down.
  ASSERT_TRUE(t.model.canUndo());
  const UndoResult back = t.model.undo();
  EXPECT_FALSE(back.wasDrawn);
  EXPECT_TRUE(back.dotRemoved);
  EXPECT_EQ(t.model.card(0).aboveCount, 1);
  EXPECT_EQ(t.model.slots()[2], 2);
  EXPECT_EQ(t.model.current(), drawn.card);
  const UndoResult draw = t.model.undo();
  EXPECT_TRUE(draw.wasDrawn);
  EXPECT_FALSE(t.model.card(drawn.card).faceUp);
  EXPECT_EQ(t.model.pile().back(), drawn.card);
  EXPECT_EQ(draw.dotsRestored, 1);  // the meter gets back the dot the draw took
  EXPECT_EQ(t.model.counters.hitNums, 1);
  EXPECT_EQ(t.model.current(), 1);
  EXPECT_EQ(t.model.counters.totalMatchNum, 2);  // coins won are not given back
}

TEST(TableModel, UndoOfAPlayTurnsTheCardsItCoversFaceDown) {
  Table t(6);
  t.start(level({card(0, 8, S, 0, 0, {1}), card(1, 6, S, 0, 40)}, 2, {fixedDraw(1, C, 7)}));
  const PlayResult played = t.model.play(1);
  ASSERT_EQ(played.uncovered, std::vector<CardId>{0});
  t.model.flip(0);
  const UndoResult back = t.model.undo();
  EXPECT_EQ(back.coveredAgain, std::vector<CardId>{0});
  EXPECT_FALSE(t.model.card(0).faceUp);
  EXPECT_TRUE(t.model.card(0).covered());
  EXPECT_FALSE(t.model.canUndo());
}

TEST(TableModel, LevelsOneAndTwoKeepOnlyTheOpeningCardInTheHistory) {
  for (int n : {1, 2, 3}) {
    Table t(n);
    t.start(twoOnOne());
    t.model.play(1);
    t.model.draw();
    EXPECT_EQ(t.model.undoList().size(), n < 3 ? 1u : 3u) << n;
    EXPECT_EQ(t.model.canUndo(), n >= 3) << n;
  }
}

TEST(TableModel, ACollectionCutsTheHistoryToTheCurrentCard) {
  Table t(6);
  t.start(twoOnOne());
  EXPECT_FALSE(t.model.clearUndoListByAdd2Card());  // the opening card alone
  t.model.play(1);
  t.model.draw();
  EXPECT_TRUE(t.model.clearUndoListByAdd2Card());
  EXPECT_EQ(t.model.undoList(), std::vector<CardId>{t.model.current()});
  EXPECT_FALSE(t.model.canUndo());
}

TEST(TableModel, OnLevelOneADrawTakesNoDots) {
  Table t(1);
  t.start(twoOnOne());
  t.model.play(1);
  const DrawResult drawn = t.model.draw();
  EXPECT_EQ(drawn.dotsTaken, 0);
  EXPECT_EQ(t.model.counters.hitNums, 1);
  EXPECT_EQ(t.model.counters.offIndex, 0);
}

TEST(TableModel, AWildCurrentCardBlocksThePile) {
  Table t(6);
  t.start(level({card(0, 9, S, 0, 0)}, 2, {"1#100"}));
  EXPECT_EQ(t.model.card(t.model.current()).specialType, CardSpecial::Wild);
  EXPECT_FALSE(t.model.canDraw());
  EXPECT_TRUE(t.model.canPlay(0));  // anything plays on a wild
}

TEST(TableModel, TheSeventhDrawWithoutAMatchIsAHelpCard) {
  Table t(6);
  t.start(level({card(0, 12, S, 0, 0)}, 10, {fixedDraw(9, C, 3)}));
  bool helped = false;
  for (int i = 0; i < 6; ++i) {
    const DrawResult d = t.model.draw();
    if (!d.helpCard) continue;
    helped = true;
    EXPECT_EQ(i, 5);  // the seventh draw in a row, the opening one included
    const TableCard& help = t.model.card(d.card);
    EXPECT_TRUE(help.point == 13) << help.point;  // next to the Q
    EXPECT_TRUE(t.model.canPlay(0));
  }
  EXPECT_TRUE(helped);
}

TEST(TableModel, ClearingTheLastCardWinsTheBoard) {
  Table t(6);
  t.start(level({card(0, 6, S, 0, 0)}, 2, {fixedDraw(1, C, 7)}));
  const PlayResult played = t.model.play(0);
  EXPECT_TRUE(played.boardCleared);
  EXPECT_TRUE(played.clearedOrdinary);
  EXPECT_TRUE(t.model.boardCleared());
}

std::string sourceLevel(int n) {
  std::ifstream in(std::string(PG_SOURCE_ASSETS) + "/levels/map" + std::to_string(n) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void expectModelPlaysAsTheScreen(const MapData& map, int n, uint64_t seed, const std::string& what) {
  engine::Random stream(seed);
  EngineRuleRandom random(stream);
  AutoplaySummary alone = AutoplayBot::playOnModel(map, n, random);

  table_test::TableFixture t(seed);
  t.start(map, n);
  AutoplaySummary animated = AutoplayBot::play(t.app.app(), 900);
  alone.seconds = animated.seconds = 0;
  EXPECT_EQ(alone.toJson(), animated.toJson()) << what << " seed " << seed;
}

// The bot on the bare model and on the animated screen, with the rules
// stream seeded alike, make the same moves and end alike.
TEST(TableModel, ALevelPlayedOnTheModelAloneEndsAsTheAnimatedGameDoes) {
  for (int n : {3, 7, 12}) {
    for (uint64_t seed : {4u, 11u}) {
      auto parsed = parseMapData(sourceLevel(n), "Maps/map" + std::to_string(n));
      ASSERT_TRUE(parsed) << parsed.error;
      expectModelPlaysAsTheScreen(*parsed.value, n, seed, "level " + std::to_string(n));
    }
  }
}

// Special cards included: hammers and ice striking on timers, chains falling
// back, collections with their payouts (the +2 card's two cards under the
// pile, the coin card's coins), arrow steps and the tutorial's waiting +2 card.
TEST(TableModel, ASpecialLevelPlayedOnTheModelAloneEndsAsTheAnimatedGameDoes) {
  for (const char* name : {"ice", "chains", "arrows", "coins", "add2", "wilds"}) {
    const std::string path = std::string(PG_SOURCE_ASSETS) + "/levels/showcase/" + name + ".json";
    auto parsed = readMapDataFile(path);
    ASSERT_TRUE(parsed) << parsed.error;
    expectModelPlaysAsTheScreen(*parsed.value, parsed.value->level, 3, name);
  }
  auto fifteen = parseMapData(sourceLevel(15), "Maps/map15");
  ASSERT_TRUE(fifteen) << fifteen.error;
  expectModelPlaysAsTheScreen(*fifteen.value, 15, 3, "level 15");
}

// The pre-level step too: the win streak's cards and removals on their
// timers, then the season pass's cards, drawn from the rules stream in the
// screen's order.
TEST(TableModel, APreLevelStepOnTheModelAloneEndsAsTheAnimatedGameDoes) {
  struct Case {
    int32_t wins;
    bool goldPass;
  };
  for (const char* name : {"coins", "add2"}) {
    const std::string path = std::string(PG_SOURCE_ASSETS) + "/levels/showcase/" + name + ".json";
    auto parsed = readMapDataFile(path);
    ASSERT_TRUE(parsed) << parsed.error;
    const int n = parsed.value->level;
    ASSERT_GT(n, ConstValue::OpenStreakLv);
    for (const Case c : {Case{2, false}, Case{4, true}, Case{7, true}}) {
      table_test::TableFixture t(5);
      TimeManger::GetTimeInfo().winCount = c.wins;
      TimeManger::GetTimeInfo().buyGoldPass = c.goldPass;
      engine::Random stream(5);
      EngineRuleRandom random(stream);
      AutoplaySummary alone = AutoplayBot::playOnModel(*parsed.value, n, random, BotSetup::fromSave(false));
      t.start(*parsed.value, n);
      AutoplaySummary animated = AutoplayBot::play(t.app.app(), 900);
      alone.seconds = animated.seconds = 0;
      EXPECT_EQ(alone.toJson(), animated.toJson()) << name << " after " << c.wins << " wins";
    }
  }
}

// With boosters too: levels the bot loses without them, where it buys its
// way through on both, paying the same for the same boosters.
TEST(TableModel, ALevelWonWithBoostersOnTheModelAloneEndsAsTheAnimatedGameDoes) {
  struct Case {
    int level;
    uint64_t seed;
  };
  int used = 0;
  for (const Case c : {Case{3, 4}, Case{5, 6}, Case{7, 10}, Case{9, 4}}) {
    auto parsed = parseMapData(sourceLevel(c.level), "Maps/map" + std::to_string(c.level));
    ASSERT_TRUE(parsed) << parsed.error;
    table_test::TableFixture t(c.seed);
    DataManager::GetGameData().coin = 3000;
    const BotSetup setup = BotSetup::fromSave(true);
    engine::Random stream(c.seed);
    EngineRuleRandom random(stream);
    AutoplaySummary alone = AutoplayBot::playOnModel(*parsed.value, c.level, random, setup);

    t.start(*parsed.value, c.level);
    AutoplaySummary animated = AutoplayBot::play(t.app.app(), 900, BotGoal::ClearBoard, true);
    alone.seconds = animated.seconds = 0;
    EXPECT_EQ(alone.toJson(), animated.toJson()) << "level " << c.level << " seed " << c.seed;
    EXPECT_TRUE(animated.won) << c.level;
    for (int n : animated.boosters) used += n;
    EXPECT_EQ(DataManager::GetGameData().coin, 3000 - animated.coinsSpent);
  }
  EXPECT_GT(used, 0);
}

}  // namespace
