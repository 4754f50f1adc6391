// The harvest and the spin wheel in the real program: a game killed the
// moment either pays keeps the payment, a restart pays neither twice, and a
// seeded session from a fresh folder passes the garden's tutorial, the map's
// flower and its wheel the same way every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "game/screens/map_scenes.h"
#include "support/killed_game.h"
#include "support/scratch_dir.h"

namespace {

using namespace testing_support;

// A fixed start time makes the saved timers comparable and the sessions repeatable.
constexpr const char* CLOCK = "2026-03-02T10:00:00";

// The same moment as CLOCK in seconds; the two have to be changed together.
int64_t clockStamp() { return engine::DateTime::fromDate(2026, 3, 2, 10, 0, 0).secondStamp(); }

// The session's lines among the game's output (the log lines are not JSON).
std::vector<nlohmann::json> jsonLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  // Parsing runs without exceptions, so a broken line that starts with a brace is still added, as
  // a discarded value, and counts in the size checks.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("{")) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

// Keeps the lines as raw text, so that two runs can be compared exactly without the log lines
// between them.
std::string sessionLines(const std::string& out) {
  std::string lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("{")) lines += line + "\n";
  return lines;
}

// A session prints a line for each level it plays and a line of totals at the end, so one level
// gives two lines.
std::vector<std::string> sessionArgs(const ScratchDir& data, const ScratchDir& assets, int levels, const char* clock) {
  return {"--headless", "--autoplay", "--session", std::to_string(levels), "--seed", "5", "--region", "US",
          "--clock", clock, "--data-dir", data.path(), "--assets", assets.path()};
}

TEST(GardenKill, ACollectionIsKeptByAGameKilledDuringItsAnimationAndNotPaidAgain) {
  ScratchDir data, assets;
  GameData player;
  player.curlevel = 5;
  player.coin = 100;
  player.life = 3;
  savePlayer(data.path(), player);
  writeOneCardLevels(assets, {5, 6});
  std::vector<std::string> args = sessionArgs(data, assets, 1, CLOCK);
  args.insert(args.end(), {"--scene", "MainScene"});
  // The game is killed as soon as this text is logged, and the whole line comes back so that its
  // amounts can be checked: 100 coins and a harvest of 2000 make 2100.
  const std::string line = killWhenLogged(args, "harvest: credited");
  EXPECT_NE(line.find("harvest: credited 2000, coins 2100"), std::string::npos) << line;

  const nlohmann::json saved = dumpedSave(data, "game_data.fun");
  // Coins and timers are kept in separate files. Both must be written before the kill: with the
  // coins alone, the restart would find the garden still ripe and pay again.
  const nlohmann::json timers = dumpedSave(data, "time_info_data.fun");
  ASSERT_TRUE(saved.is_object());
  ASSERT_TRUE(timers.is_object());
  EXPECT_EQ(saved["coin"], 2100) << "paid before its coins flew";
  const int64_t stamp = timers["harvestTime"];
  EXPECT_GE(stamp, clockStamp());
  // Game time runs on from CLOCK while the home screen opens, so the stamp is held to a range and
  // not to one value.
  EXPECT_LE(stamp, clockStamp() + 60) << "the period started with the payment";

  // The same data folder one minute later, which is too soon for the garden to have grown again.
  std::vector<std::string> restart = sessionArgs(data, assets, 1, "2026-03-02T10:01:00");
  restart.insert(restart.end(), {"--scene", "MainScene"});
  const std::vector<nlohmann::json> lines = jsonLines(runGame(restart));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["coinsBefore"], 2100);
  EXPECT_EQ(lines[0]["harvest"], 0) << "the garden grows: the restart pays no period twice";
}

// The map's wheel on level 45's button, in the second scene's list.
void writeWheelAt45(const ScratchDir& assets) {
  // Index 1 is the second scene, and dataName(1) below must name the same one.
  const MapScene& scene = MapScenes::all()[1];
  std::filesystem::create_directories(assets / "data");
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // One entry for each button, numbered from the scene's first level; only level 45 gets reward
  // type 6, and the others get 0.
  for (int k = 0; k < scene.buttons(); ++k)
    list.push_back({{"lv", scene.first + k}, {"difficulty", 0}, {"rewardType", scene.first + k == 45 ? 6 : 0}, {"num", 0}});
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game is started.
  std::ofstream(assets / (MapScenes::dataName(1) + ".json")) << nlohmann::ordered_json{{"list", list}}.dump();
}

TEST(WheelKill, ASpinIsKeptByAGameKilledMidTurnAndNotOfferedAgain) {
  ScratchDir data, assets;
  GameData player;
  // The wheel belongs to button 45, which the player reaches by winning level 44.
  player.curlevel = 44;
  player.coin = 5000;
  player.life = 3;
  savePlayer(data.path(), player);
  writeOneCardLevels(assets, {44, 45});
  writeWheelAt45(assets);
  const std::string line = killWhenLogged(sessionArgs(data, assets, 2, CLOCK), "spin: credited segment");
  std::smatch m;
  // The first group is the segment and the second the balance after the payment, which the save
  // must show in the field for that segment.
  ASSERT_TRUE(std::regex_search(line, m, std::regex("segment (\\d+), balance (\\d+)"))) << line;
  const int segment = std::stoi(m[1]);
  const int balance = std::stoi(m[2]);
  // Coins and lives each fill two segments. Segment 6 is left out, so drawing it stops the test at
  // the next check before at() could throw.
  static const std::map<int, const char*> FIELD_OF_SEGMENT = {{0, "coin"}, {1, "life"}, {2, "tool_add5"},
                                                              {3, "tool_wild"}, {4, "coin"}, {5, "life"},
                                                              {7, "tool_back"}};
  ASSERT_TRUE(FIELD_OF_SEGMENT.contains(segment)) << "segment " << segment << " is never drawn";

  const nlohmann::json saved = dumpedSave(data, "game_data.fun");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["curlevel"], 45);
  EXPECT_EQ(saved[FIELD_OF_SEGMENT.at(segment)], balance) << "saved before the wheel turned";

  // The restart plays level 45 itself, and its spin list must be there but empty.
  const std::vector<nlohmann::json> lines = jsonLines(runGame(sessionArgs(data, assets, 1, "2026-03-02T10:05:00")));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["level"], 45);
  EXPECT_EQ(lines[0]["spin"], nlohmann::json::array()) << "the wheel is gone with its popup";
}

struct SessionRun {
  std::string out;
  nlohmann::json saved;
};

// Each call gets its own empty data folder, and the save is read while that folder is still in
// scope. No assets folder is passed, so the game plays its own levels.
SessionRun playFortyFive() {
  ScratchDir data;
  SessionRun run;
  run.out = sessionLines(runGame({"--headless", "--autoplay", "--session", "45", "--seed", "7", "--region", "US", "--ad-fill", "0", "--clock", CLOCK,
                     "--data-dir", data.path()}));
  run.saved = dumpedSave(data, "game_data.fun");
  return run;
}

TEST(GardenWheelSession, FortyFiveLevelsFromAFreshFolderPassTheGardenTheFlowerAndTheWheel) {
  const SessionRun first = playFortyFive();
  const std::vector<nlohmann::json> lines = jsonLines(first.out);
  // Forty-five levels and the totals make 46 lines; the count is a minimum because a level that is
  // not won adds a line.
  ASSERT_GE(lines.size(), 46u) << first.out;
  const nlohmann::json& totals = lines.back();
  EXPECT_FALSE(totals.contains("stopped")) << first.out;
  EXPECT_EQ(totals["nextLevel"], 46);

  int tutorialHarvests = 0;
  for (const nlohmann::json& line : lines) {
    // A line without a harvest is passed over before its level is read.
    if (!line.contains("harvest")) continue;
    const int level = line["level"];
    // The loop does not say which of the first levels pays; the count after it makes sure that
    // exactly one did.
    if (level <= 4 && line["harvest"] != 0) {
      ++tutorialHarvests;
      EXPECT_EQ(line["harvest"], 2000) << "the garden of level 4's tutorial, after level " << level;
    }
    // A button's reward comes with the win on the level before it, so level 13's is looked for on
    // the line of level 12, and lines of lost tries are passed over.
    if (level == 12 && line["won"] == true) {
      EXPECT_EQ(line["mapReward"], 7) << "level 13's flower";
    }
    if (level == 44 && line["won"] == true) {
      EXPECT_EQ(line["mapReward"], 6) << "level 45's wheel";
      ASSERT_EQ(line["spin"].size(), 1u) << "the free spin; the video spin is given up without videos";
      EXPECT_NE(line["spin"][0]["segment"], 6);
    }
  }
  // No harvest would mean that the tutorial was skipped, and two that it was paid twice.
  EXPECT_EQ(tutorialHarvests, 1);
  ASSERT_TRUE(first.saved.is_object());
  EXPECT_EQ(first.saved["coin"], totals["coinsEnd"]) << "the saved coins match the session's";
  EXPECT_EQ(first.saved["flowerNum"], 8) << "the map's flower planted the garden";

  // The second run shares nothing with the first but its arguments, so a difference in the lines
  // or the save means that something besides seed and clock steers the game.
  const SessionRun again = playFortyFive();
  EXPECT_EQ(again.out, first.out) << "the same seed and clock give the same lines";
  EXPECT_EQ(again.saved, first.saved);
}

}  // namespace
