// Nothing of a won level is lost: the game runs headless as a child process,
// the bot plays the player's level to the win popup, and the child is killed
// with SIGKILL the moment the popup reports it has paid. The save file, read
// back with `patience --dump-save`, holds the coins and the new level; a
// second win in a row on the same data folder pays exactly once more.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/state/storage_util.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/save_dump.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;
using testing_support::ChildProcess;
using testing_support::dumpSaveFile;
using testing_support::ScratchDir;

constexpr int D = CardColor::Diamond, C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;
constexpr int START_COINS = 100;

// Two stacks of three cards, every rank fixed: the bot always wins it the same way.
MapData twoStacks() {
  MapData map = level({card(0, 2, S, -120, 0, {2}), card(1, 11, D, 120, 0, {3}), card(2, 3, H, -120, 40, {4}),
                       card(3, 12, S, 120, 40, {5}), card(4, 4, C, -120, 80), card(5, 13, H, 120, 80)},
                      3, {fixedDraw(2, D, 5), fixedDraw(1, C, 1)});
  return map;
}

// What the win popup pays for the level, played in this process by the same bot.
int expectedPay(int n) {
  TableFixture t(5);
  t.start(twoStacks(), n);
  const AutoplaySummary s = AutoplayBot::play(t.app.app(), 120, BotGoal::ReachResult);
  EXPECT_TRUE(s.won && s.result);
  return s.coinsPaid;
}

// Runs the game on the player's level and kills it right after the win popup paid.
void winAndKill(const std::string& dataDir, const std::string& assetsDir) {
  ChildProcess game(PG_PATIENCE, {"--headless", "--autoplay", "--seed", "5", "--frames", "100000", "--data-dir",
                                  dataDir, "--assets", assetsDir});
  ASSERT_TRUE(game.started());
  bool paid = false;
  while (auto line = game.line()) {
    if (line->find("WinLayer: paid") == std::string::npos) continue;
    paid = true;
    break;
  }
  ASSERT_TRUE(paid) << "the win popup never opened";
  EXPECT_EQ(game.killNow(), -SIGKILL);  // it was still running
}

TEST(LevelEndKill, AKilledGameKeepsWhatTheWinPopupPaidAndPaysEachWinOnce) {
  const int first = expectedPay(12);
  const int second = expectedPay(13);
  ASSERT_GT(first, 0);

  ScratchDir data, assets;
  {
    // The player is on level 12 with a few coins.
    GameData start;
    start.curlevel = 12;
    start.coin = START_COINS;
    const std::string before = engine::Files::dataDir();
    engine::Files::setDataDir(data.path());
    const bool saved = StorageUtil::SaveData(start);
    engine::Files::setDataDir(before);
    ASSERT_TRUE(saved);
  }
  std::filesystem::create_directories(assets / "Maps");
  for (int n : {12, 13, 14}) {
    std::ofstream(assets / ("Maps/map" + std::to_string(n) + ".json")) << mapDataToJson(twoStacks()).dump();
  }

  winAndKill(data.path(), assets.path());
  auto save = dumpSaveFile(data / "game_data.fun");
  ASSERT_TRUE(save && save->is_object());
  EXPECT_EQ((*save)["curlevel"], 13);
  EXPECT_EQ((*save)["coin"], START_COINS + first);

  winAndKill(data.path(), assets.path());
  save = dumpSaveFile(data / "game_data.fun");
  ASSERT_TRUE(save && save->is_object());
  EXPECT_EQ((*save)["curlevel"], 14);
  EXPECT_EQ((*save)["coin"], START_COINS + first + second);
}

}  // namespace
