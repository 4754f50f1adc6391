// A child process saves both player records, the missions and the album in
// a loop and is killed with SIGKILL at a few hundred moments chosen by a
// seeded generator. After every kill each record must read back whole, as the
// round before or the round being saved, each player record's previous
// generation (what a damaged record is read from) whole too and no newer than
// it, and no save may have been refused
// because of what an earlier kill left behind.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/state/nrbf_serializer.h"
#include "save_crash_rounds.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

constexpr int KILLS = 300;
constexpr int LONGEST_WAIT_US = 4000;

// The saver, its standard output read line by line.
ChildProcess saver(const std::vector<std::string>& args) {
  return ChildProcess(PG_SAVE_CRASH_CHILD, args, ChildProcess::Output::StdoutOnly);
}

// The round a record file holds: the file must read whole and be exactly that round's record.
template <class T>
std::optional<int32_t> storedRound(const std::string& path, T (*roundRecord)(int32_t)) {
  if (!engine::Files::exists(path)) return 0;
  auto decoded = nrbf::deserialize<T>(engine::Files::readAll(path).value_or(""));
  if (!decoded.value || !decoded.problems.empty()) return std::nullopt;
  int32_t n = saveCrashRound(*decoded.value);
  if (!(*decoded.value == roundRecord(n))) return std::nullopt;
  return n;
}

int temporaryFiles(const std::string& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    count += entry.path().filename().string().find(".tmp-") != std::string::npos;
  return count;
}

TEST(SaveCrash, AKilledSaverLeavesEachRecordAtTheOldOrTheNewRound) {
  ScratchDir dir;
  const std::string gamePath = dir / "game_data.fun";
  const std::string timePath = dir / "time_info_data.fun";
  const std::string taskPath = dir / "task_data.fun";
  const std::string albumPath = dir / "paster_data.fun";
  std::mt19937 moments(20260314);
  std::uniform_int_distribution<int> waitUs(0, LONGEST_WAIT_US);
  int32_t game = 0, time = 0, tasks = 0, album = 0;  // the rounds on disk
  int savedRounds = 0;
  int caughtMidSave = 0;  // kills that left a record of the round being saved, or a temporary file
  for (int kill = 0; kill < KILLS; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    ChildProcess child = saver({dir.path(), "loop"});
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.line(), "ready");
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs(moments)));
    EXPECT_EQ(child.killNow(), -SIGKILL) << "the child stopped on its own";

    // Rounds count on from the newest of the records.
    int32_t last = std::max({game, time, tasks, album});
    int32_t gameBefore = game, timeBefore = time, tasksBefore = tasks, albumBefore = album;
    while (auto line = child.line()) {
      ASSERT_EQ(line->rfind("saved ", 0), 0u) << *line;
      last = std::stoi(line->substr(6));
      gameBefore = timeBefore = tasksBefore = albumBefore = last;
      ++savedRounds;
    }
    auto storedGame = storedRound<GameData>(gamePath, saveCrashGameData);
    auto storedTime = storedRound<TimeInfo>(timePath, saveCrashTimeInfo);
    auto storedTasks = storedRound<TaskList>(taskPath, saveCrashTasks);
    auto storedAlbum = storedRound<PasterGrid>(albumPath, saveCrashAlbum);
    ASSERT_TRUE(storedGame) << "game_data.fun is torn or mixed";
    ASSERT_TRUE(storedTime) << "time_info_data.fun is torn or mixed";
    ASSERT_TRUE(storedTasks) << "task_data.fun is torn or mixed";
    ASSERT_TRUE(storedAlbum) << "paster_data.fun is torn or mixed";
    EXPECT_TRUE(*storedGame == gameBefore || *storedGame == last + 1) << *storedGame << " after round " << last;
    EXPECT_TRUE(*storedTime == timeBefore || *storedTime == last + 1) << *storedTime << " after round " << last;
    // Were the current file damaged now, its previous generation would be read.
    for (const auto& [current, previous] : {std::pair{*storedGame, storedRound<GameData>(gamePath + ".prev", saveCrashGameData)},
                                            std::pair{*storedTime, storedRound<TimeInfo>(timePath + ".prev", saveCrashTimeInfo)}}) {
      ASSERT_TRUE(previous) << "a previous generation is torn or mixed";
      // A record's previous save: the round before, or further back when the kill fell between the two records.
      EXPECT_LE(*previous, current) << "previous generation " << *previous << " beside " << current;
    }
    EXPECT_TRUE(*storedTasks == tasksBefore || *storedTasks == last + 1) << *storedTasks << " after round " << last;
    EXPECT_TRUE(*storedAlbum == albumBefore || *storedAlbum == last + 1) << *storedAlbum << " after round " << last;
    game = *storedGame;
    time = *storedTime;
    tasks = *storedTasks;
    album = *storedAlbum;
    int leftovers = temporaryFiles(dir.path());
    EXPECT_LE(leftovers, 1) << "each start clears what the last kill left";
    caughtMidSave += leftovers > 0 || game == last + 1 || time == last + 1 || tasks == last + 1 || album == last + 1;
  }
  // However loaded the machine, the kills must have caught the saver at work.
  EXPECT_GT(savedRounds, 0);
  EXPECT_GT(caughtMidSave, 0);
}

TEST(SaveCrash, AnExitDoesNotDropAQueuedSync) {
  ScratchDir dir;
  ChildProcess child = saver({dir.path(), "slow-exit"});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(engine::Files::readAll(dir / "synced"), "xx") << "the file and its folder were synced before the end";
  EXPECT_EQ(storedRound<GameData>(dir / "game_data.fun", saveCrashGameData), 1);
}

}  // namespace
