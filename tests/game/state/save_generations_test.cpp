// Each save keeps the file it replaces as "<name>.prev". A current file that
// is damaged, gone or not a player record is read from that previous
// generation, the player is told, and the unusable file is kept aside; only
// when no generation reads do both records start over, and the player is
// told that too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/files.h"
#include "game/state/data_manager.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/run_values.h"
#include "game/state/save_notice.h"
#include "game/state/time_manger.h"
#include "state_fixture.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int asideCount(const std::string& dir, const std::string& name) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    count += entry.path().filename().string().rfind(name + ".broken-", 0) == 0;
  return count;
}

class SaveGenerations : public StateTest {
 protected:
  // Two saves: the player at level 20, then at level 21 with more coins; the
  // timers saved once. Then the game "restarts": nothing of the run is kept.
  void SetUp() override {
    StateTest::SetUp();
    GameData& player = DataManager::GetGameData();
    player.curlevel = 20;
    player.coin = 100;
    ASSERT_TRUE(DataManager::SetGameData());
    player.curlevel = 21;
    player.coin = 14791;
    ASSERT_TRUE(DataManager::SetGameData());
    TimeManger::GetTimeInfo().winCount = 4;
    ASSERT_TRUE(TimeManger::SetTimeInfo());
    restart();
  }
  void restart() { RunState::end(); }
  std::string game() const { return path("/game_data.fun"); }
  std::string gamePrev() const { return path("/game_data.fun.prev"); }
};

TEST_F(SaveGenerations, EachSaveKeepsTheGenerationItReplaces) {
  const auto previous = nrbf::deserialize<GameData>(engine::Files::readAll(gamePrev()).value_or(""));
  ASSERT_TRUE(previous.value);
  EXPECT_EQ(previous.value->curlevel, 20);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 21) << "the current file wins when it reads";
  EXPECT_TRUE(RunState::values.saveNotice.empty());
}

TEST_F(SaveGenerations, AnUnusableOrMissingFileIsReadFromItsPreviousGeneration) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> spoil;
    int kept;  // unusable files kept aside
  };
  const Case cases[] = {
      {"damaged", [](const std::string& p) { writeFile(p, std::string(500, '\x5a')); }, 1},
      {"missing", [](const std::string& p) { fs::remove(p); }, 0},
      {"from a newer version (another record)", [](const std::string& p) { writeFile(p, nrbf::serialize(TimeInfo{})); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) {  // each case on a fresh folder of its own
      TearDown();
      SetUp();
    }
    c.spoil(game());
    EXPECT_EQ(DataManager::GetGameData().curlevel, 20);
    EXPECT_EQ(DataManager::GetGameData().coin, 100);
    EXPECT_EQ(RunState::values.saveNotice, SaveNotice::RESTORED);
    EXPECT_EQ(asideCount(dir(), "game_data.fun"), c.kept);
    EXPECT_EQ(TimeManger::GetTimeInfo().winCount, 4) << "the timers' record is whole: it stays";
    restart();
    EXPECT_EQ(DataManager::GetGameData().curlevel, 20) << "the restored generation is the file again";
    EXPECT_TRUE(RunState::values.saveNotice.empty());
  }
}

TEST_F(SaveGenerations, WhenNoGenerationReadsBothRecordsStartOverAndCopiesAreKept) {
  writeFile(game(), "torn");
  writeFile(gamePrev(), "torn too");
  EXPECT_EQ(DataManager::GetGameData(), GameData{});
  EXPECT_EQ(RunState::values.saveNotice, SaveNotice::LOST);
  EXPECT_EQ(asideCount(dir(), "game_data.fun"), 1);
  EXPECT_EQ(asideCount(dir(), "game_data.fun.prev"), 1);
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, TimeInfo{}.winCount) << "the timers start over with the progress";
  EXPECT_EQ(asideCount(dir(), "time_info_data.fun"), 1) << "their file is kept";
}

}  // namespace
