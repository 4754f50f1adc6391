/*
 * Runs the game as a child process against files the test has prepared, either to its end or until
 * a chosen log line, where it is killed. The save helpers write those files in the test's own
 * process; the dump helper reads a save back afterwards.
 */
#include "support/killed_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/child_process.h"
#include "support/save_dump.h"

namespace testing_support {

namespace {

// The data folder is process-wide, so the old one is put back before the result is checked.
template <class Save>
void inDataDir(const std::string& dataDir, Save save) {
  const std::string before = engine::Files::dataDir();
  engine::Files::setDataDir(dataDir);
  const bool saved = save();
  engine::Files::setDataDir(before);
  EXPECT_TRUE(saved);
}

}  // namespace

void savePlayer(const std::string& dataDir, const GameData& player) {
  inDataDir(dataDir, [&] { return StorageUtil::SaveData(player); });
}

void saveTimers(const std::string& dataDir, const TimeInfo& timers) {
  inDataDir(dataDir, [&] { return TimeManger::SaveData(timers); });
}

void writeOneCardLevels(const ScratchDir& assets, const std::vector<int>& levels) {
  std::filesystem::create_directories(assets / "Maps");
  using namespace table_test;
  // Levels {3, 5} give Maps/map3.json and Maps/map5.json with the same content.
  for (int n : levels)
    std::ofstream(assets / ("Maps/map" + std::to_string(n) + ".json"))
        << mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)})).dump();
}

std::string killWhenLogged(const std::vector<std::string>& args, const std::string& logged) {
  ChildProcess game(PG_PATIENCE, args);
  EXPECT_TRUE(game.started());
  while (auto line = game.line()) {
    if (line->find(logged) == std::string::npos) continue;
    // A game that had already exited would give its exit code here and fail the check.
    EXPECT_EQ(game.killNow(), -SIGKILL) << "it was still running";
    return *line;
  }
  // Reached when the output ends or falls silent too long; the destructor kills a game still
  // running.
  ADD_FAILURE() << "the game never printed \"" << logged << "\"";
  return "";
}

nlohmann::json dumpedSave(const ScratchDir& data, const std::string& file) { return dumpedSave(data / file); }

std::string runGame(const std::vector<std::string>& args) {
  ChildProcess game(PG_PATIENCE, args);
  EXPECT_TRUE(game.started());
  // Output is drained before wait(), as a child blocked on a full pipe would never exit.
  const std::string out = game.rest(120000);
  EXPECT_EQ(game.wait(), 0);
  return out;
}

}  // namespace testing_support
