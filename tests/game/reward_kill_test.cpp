// Nothing a reward popup pays is lost: the game runs headless as a child
// process and is killed with SIGKILL the moment a popup reports that it has
// credited its reward, before the player could claim it. The save file, read
// back with `patience --dump-save`, holds the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/killed_game.h"
#include "support/scratch_dir.h"

namespace {

using namespace testing_support;

nlohmann::json dumpedPlayer(const ScratchDir& data) { return dumpedSave(data, "game_data.fun"); }

TEST(RewardKill, TheWelcomeBackGiftIsKeptByAGameKilledBeforeItsClaim) {
  ScratchDir data;
  GameData player;
  player.curlevel = 14;
  player.coin = 100;
  savePlayer(data.path(), player);
  killWhenLogged({"--headless", "--scene", "MainScene", "--frames", "100000", "--data-dir", data.path()},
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
  writeOneCardLevels(assets, {level, level + 1});
  killWhenLogged({"--headless", "--autoplay", "--session", "2", "--seed", "5", "--region", "US", "--frames",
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
