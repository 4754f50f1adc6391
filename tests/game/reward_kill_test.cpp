// Nothing a reward popup pays is lost: the game runs headless as a child
// process and is killed with SIGKILL the moment a popup reports that it has
// credited its reward, before the player could claim it. The save file, read
// back with `patience --dump-save`, holds the reward.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/state/storage_util.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

// A player record in a fresh data folder.
void savePlayer(const std::string& dataDir, const GameData& player) {
  const std::string before = engine::Files::dataDir();
  engine::Files::setDataDir(dataDir);
  const bool saved = StorageUtil::SaveData(player);
  engine::Files::setDataDir(before);
  ASSERT_TRUE(saved);
}

// One-card levels the bot wins with one tap.
void writeLevels(const ScratchDir& assets, std::vector<int> levels) {
  std::filesystem::create_directories(assets / "Maps");
  using namespace table_test;
  for (int n : levels)
    std::ofstream(assets / ("Maps/map" + std::to_string(n) + ".json"))
        << mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)})).dump();
}

// Runs the game and kills it as soon as it prints `credited`.
void killWhenCredited(const std::vector<std::string>& args, const std::string& credited) {
  ChildProcess game(PG_PATIENCE, args);
  ASSERT_TRUE(game.started());
  bool seen = false;
  while (auto line = game.line()) {
    if (line->find(credited) == std::string::npos) continue;
    seen = true;
    break;
  }
  ASSERT_TRUE(seen) << "the game never printed \"" << credited << "\"";
  EXPECT_EQ(game.killNow(), -SIGKILL) << "it was still running";
}

nlohmann::json dumpedPlayer(const ScratchDir& data) {
  ChildProcess dump(PG_PATIENCE, {"--dump-save", data / "game_data.fun"});
  const std::string out = dump.rest();
  EXPECT_EQ(dump.wait(), 0);
  return nlohmann::json::parse(out, nullptr, false);
}

TEST(RewardKill, TheWelcomeBackGiftIsKeptByAGameKilledBeforeItsClaim) {
  ScratchDir data;
  GameData player;
  player.curlevel = 14;
  player.coin = 100;
  savePlayer(data.path(), player);
  killWhenCredited({"--headless", "--scene", "MainScene", "--frames", "100000", "--data-dir", data.path()},
                   "welcomeBack: credited");
  const nlohmann::json saved = dumpedPlayer(data);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["coin"], 100 + 1000) << "the level's wild-card price in coins";
  EXPECT_EQ(saved["life"], 2);
}

// The bot plays the player's level (won with one tap) through the real
// screens; the game is killed when the home screen's `credited` line comes.
nlohmann::json killedAfterAWin(int level, int32_t stars, const std::string& credited) {
  ScratchDir data, assets;
  GameData player;
  player.curlevel = level;
  player.coin = 5000;
  player.stars = stars;
  savePlayer(data.path(), player);
  writeLevels(assets, {level, level + 1});
  killWhenCredited({"--headless", "--autoplay", "--session", "2", "--seed", "5", "--region", "US", "--frames",
                    "1000000", "--data-dir", data.path(), "--assets", assets.path()},
                   credited);
  return dumpedPlayer(data);
}

TEST(RewardKill, TheStarChestOfTheTutorialIsKeptByAGameKilledBeforeItsClaim) {
  const nlohmann::json saved = killedAfterAWin(8, 18, "starReward: credited");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["curlevel"], 9);
  EXPECT_EQ(saved["stars"], 18 + 3 - 20) << "the level's three stars reached the chest, which took twenty";
  EXPECT_EQ(saved["life"], 1);
  EXPECT_EQ(saved["tool_add5"], 1);
}

TEST(RewardKill, TheSceneChestIsKeptByAGameKilledBeforeItsClaim) {
  const nlohmann::json saved = killedAfterAWin(19, 0, "boxReward: credited");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["curlevel"], 20);
  EXPECT_EQ(saved["tool_wild"], 1) << "the chest's box: 500 coins, a life and a wild card";
}

}  // namespace
