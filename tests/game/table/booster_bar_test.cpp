// Paying for boosters on the screen: a whole level bought back from an empty
// pile, and the save a game killed in the middle of a booster's animation
// leaves behind: paid once, never lost, never given twice.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/child_process.h"

namespace {

using testing_support::ChildProcess;

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::savedGameData;
using table_test::TableFixture;

constexpr int C = CardColor::Club, S = CardColor::Spade;
constexpr int32_t START_COINS = 3000;
constexpr int LEVEL = 20;  // +5 costs 800, the wild 1500

TEST(GameControlBoosterPay, AnEmptyPileBoughtBackWithCoinsLetsTheLevelBeWon) {
  TableFixture t;
  GameData& data = DataManager::GetGameData();
  data.coin = START_COINS;
  data.freeAdd5 = true;  // the tutorial's free +5 is used up
  // A 5 that neither the 9 nor the 10 plays on; the seventh draw in a row is a help card next to it.
  GameControl& gc = t.start(level({card(0, 5, S, 0, 100)}, 2, {fixedDraw(1, C, 9), fixedDraw(0, C, 10)}), LEVEL);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(gc.boosterBar().add5Btn->active());
  const int32_t price = gc.boosterBar().add5StartCost;
  ASSERT_EQ(price, 800);
  ASSERT_TRUE(t.press(gc.boosterBar().add5Btn));
  EXPECT_EQ(savedGameData()["coin"], START_COINS - price) << "saved before the cards fly";
  const AutoplaySummary played = AutoplayBot::play(t.app.app(), 120);
  EXPECT_TRUE(played.won);
  t.app.advance(5);  // the win sequence to its end
  const int32_t paidByPlay = data.coin - (START_COINS - price);
  EXPECT_GE(paidByPlay, 0);
  EXPECT_EQ(savedGameData()["coin"], START_COINS - price + paidByPlay);
}

constexpr const char* SAVE_DIR_LINE = "booster crash save: ";

// The child half of the crash test below (disabled, so it runs only when the
// parent asks for it): presses a booster, lets its animation start, tells the
// parent where its save is and waits to be killed.
TEST(BoosterCrashChild, DISABLED_PaysAndWaitsToBeKilled) {
  const char* booster = std::getenv("PG_CRASH_BOOSTER");
  const char* owned = std::getenv("PG_CRASH_OWNED");
  if (!booster || !owned) GTEST_SKIP() << "run by the crash test only";
  TableFixture t;
  GameData& data = DataManager::GetGameData();
  data.coin = START_COINS;
  data.freeAdd5 = true;
  data.tool_add5 = std::atoi(owned);
  data.tool_wild = std::atoi(owned);
  GameControl& gc = t.start(level({card(0, 5, S, 0, 100)}, 1, {fixedDraw(0, C, 10)}), LEVEL);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.press(std::string(booster) == "wild" ? gc.boosterBar().wildBtn : gc.boosterBar().add5Btn));
  t.app.advance(0.25f);
  ASSERT_TRUE(gc.panel->active() || gc.drawCards().size() == 5u);  // mid-animation
  std::cout << SAVE_DIR_LINE << t.app.dataDir() << std::endl;
  for (;;) pause();
}

// Starts the child above for one booster, kills it mid-animation and returns
// its data folder ("" when the child did not get there).
std::string killChildMidAnimation(const std::string& booster, int owned) {
  setenv("PG_CRASH_BOOSTER", booster.c_str(), 1);
  setenv("PG_CRASH_OWNED", std::to_string(owned).c_str(), 1);
  ChildProcess child("/proc/self/exe",
                     {"--gtest_filter=BoosterCrashChild.DISABLED_PaysAndWaitsToBeKilled",
                      "--gtest_also_run_disabled_tests"},
                     ChildProcess::Output::StdoutOnly);
  unsetenv("PG_CRASH_BOOSTER");
  unsetenv("PG_CRASH_OWNED");
  std::string dir;
  while (auto line = child.line()) {
    if (line->rfind(SAVE_DIR_LINE, 0) != 0) continue;
    dir = line->substr(std::string(SAVE_DIR_LINE).size());
    break;
  }
  if (child.killNow() != -SIGKILL) return "";
  return dir;
}

TEST(GameControlBoosterPay, AGameKilledMidAnimationKeepsExactlyWhatTheBoosterCost) {
  struct Case {
    std::string booster;
    int owned;
    int32_t coin;
    int32_t ownedAfter;
  };
  const Case cases[] = {
      {"add5", 0, START_COINS - 800, 0},
      {"add5", 2, START_COINS, 1},
      {"wild", 0, START_COINS - 1500, 0},
      {"wild", 1, START_COINS, 0},
  };
  for (const Case& c : cases) {
    const std::string dir = killChildMidAnimation(c.booster, c.owned);
    ASSERT_FALSE(dir.empty()) << c.booster << " " << c.owned;
    const nlohmann::json saved = table_test::savedGameData(dir);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(saved.is_object()) << c.booster;
    EXPECT_EQ(saved["coin"], c.coin) << c.booster << " " << c.owned;
    EXPECT_EQ(saved[c.booster == "wild" ? "tool_wild" : "tool_add5"], c.ownedAfter) << c.booster << " " << c.owned;
  }
}

}  // namespace
