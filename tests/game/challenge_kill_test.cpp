// The challenge track played by the program itself: nothing is lost when
// the game is killed after Play or in the middle of a gift (the save read
// back with `patience --dump-save`), and a run is replayed by its seed,
// clearing page 1 into page 2 on the real screens.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/killed_game.h"
#include "support/scratch_dir.h"

namespace {

using namespace testing_support;

// Main level 61 with 50000 coins, the track not begun.
void savePlayerOnTrack(const ScratchDir& data) {
  GameData player;
  player.curlevel = 61;
  player.coin = 50000;
  player.challengeLevel = 1;
  savePlayer(data.path(), player);
}

std::vector<std::string> track(const ScratchDir& data, int attempts) {
  return {"--headless", "--autoplay", "--challenge", std::to_string(attempts), "--seed", "1",
          "--frames",   "1000000",    "--data-dir",  data.path()};
}

// The JSON lines of a run's output.
std::vector<nlohmann::json> jsonLines(const std::string& output) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

TEST(ChallengeKill, AfterPlayTheFeeIsGoneAndTheLevelUnchanged) {
  ScratchDir data;
  savePlayerOnTrack(data);
  killWhenLogged(track(data, 1), "analytics: challenge_level start=1");
  const nlohmann::json saved = dumpedSave(data, "game_data.fun");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["coin"], 50000 - 200);
  EXPECT_EQ(saved["challengeLevel"], 1);
}

TEST(ChallengeKill, AGiftCutShortIsFinishedWithoutPayingTwice) {
  ScratchDir data;
  savePlayerOnTrack(data);
  // Seed 1 wins the first seven levels; the 7th's gift ends with a sticker pack.
  killWhenLogged(track(data, 7), "pasterReward: credited");
  const nlohmann::json killed = dumpedSave(data, "game_data.fun");
  ASSERT_TRUE(killed.is_object());
  EXPECT_EQ(killed["challengeLevel"], 8);
  EXPECT_EQ(killed["tool_wild"], 1) << "the gift's wild was credited before its pack showed";

  runGame({"--headless", "--scene", "ChallengeLevel", "--frames", "600", "--data-dir", data.path()});
  const nlohmann::json reopened = dumpedSave(data, "game_data.fun");
  ASSERT_TRUE(reopened.is_object());
  EXPECT_EQ(reopened["coin"], killed["coin"]) << "nothing was left to pay";
  EXPECT_EQ(reopened["tool_wild"], 1);
  std::ifstream prefs(data.path() + "/prefs.json");
  const nlohmann::json kept = nlohmann::json::parse(prefs, nullptr, false);
  ASSERT_TRUE(kept.is_object());
  EXPECT_FALSE(kept.contains("challenge_gift_due")) << "the gift's record goes once it is paid";
}

TEST(ChallengeRun, ASeedReplaysTheRunThatClearsThePageIntoTheNext) {
  std::vector<nlohmann::json> runs[2];
  for (auto& lines : runs) {
    ScratchDir data;
    savePlayerOnTrack(data);
    lines = jsonLines(runGame(track(data, 14)));
  }
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]) << "same seed, same run";
  const nlohmann::json& totals = runs[0].back();
  EXPECT_GE(totals["nextChallenge"].get<int>(), 11) << totals.dump();
  bool gift2 = false;
  for (const nlohmann::json& line : runs[0]) gift2 = gift2 || (line["label"] == "1-10" && line["gift"] == 2);
  EXPECT_TRUE(gift2) << "winning 1-10 paid the page's last gift";
}

}  // namespace
