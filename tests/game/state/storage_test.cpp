// The save files in the data folder: first start, saves, unusable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/data_manager.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "state_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> setAsideFiles(const std::string& dir, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (file.rfind(name + ".broken-", 0) == 0) out.push_back(entry.path().string());
  }
  return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

using Storage = StateTest;

TEST_F(Storage, FirstStartCreatesTheGameFileWithInitialValues) {
  ASSERT_FALSE(engine::Files::exists(path("/game_data.fun")));
  GameData& g = DataManager::GetGameData();
  EXPECT_EQ(g, GameData{});
  ASSERT_TRUE(engine::Files::exists(path("/game_data.fun")));
  auto stored = nrbf::deserialize<GameData>(*engine::Files::readAll(path("/game_data.fun")));
  ASSERT_TRUE(stored.value);
  EXPECT_EQ(*stored.value, GameData{});
}

TEST_F(Storage, FirstStartLogsTheMissingFileWithTheDataFolder) {
  DataManager::GetGameData();
  EXPECT_NE(engine::log::lastLine().find("no Exists  " + dir()), std::string::npos) << engine::log::lastLine();
}

TEST_F(Storage, AnExistingFileThatCannotBeReadIsSetAsideNotTakenForAFirstStart) {
  fs::create_directories(path("/game_data.fun"));
  EXPECT_EQ(DataManager::GetGameData(), GameData{});
  EXPECT_EQ(setAsideFiles(dir(), "game_data.fun").size(), 1u);
  EXPECT_EQ(engine::log::lastLine().find("no Exists"), std::string::npos) << engine::log::lastLine();
  EXPECT_NE(engine::log::lastLine().find("unusable"), std::string::npos) << engine::log::lastLine();
  EXPECT_TRUE(engine::Files::exists(path("/game_data.fun")));
}

TEST_F(Storage, TheRecordIsLoadedOnceAndSavedOnRequest) {
  DataManager::GetGameData().coin = 500;
  EXPECT_EQ(&DataManager::GetGameData(), &DataManager::GetGameData());
  DataManager::SetGameData();
  DataManager::forget();
  EXPECT_EQ(DataManager::GetGameData().coin, 500);
}

TEST_F(Storage, SetGameDataReplacesAndSavesSetGameData2OnlyReplaces) {
  GameData a;
  a.coin = 10;
  DataManager::SetGameData(a);
  GameData b;
  b.coin = 20;
  DataManager::SetGameData2(b);
  EXPECT_EQ(DataManager::GetGameData().coin, 20);
  DataManager::forget();
  EXPECT_EQ(DataManager::GetGameData().coin, 10);
}

TEST_F(Storage, ACorruptFileIsMovedAsideAndTheGameStartsFresh) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  GameData progress;
  progress.curlevel = 300;
  std::string valid = nrbf::serialize(progress);
  const Case cases[] = {{"truncated", valid.substr(0, valid.size() / 2)},
                        {"garbage", "not a save file"},
                        {"empty", ""},
                        {"other root type", nrbf::serialize(TimeInfo{})}};
  for (const Case& c : cases) {
    fs::remove_all(dir());
    fs::create_directories(dir());
    DataManager::forget();
    writeFile(path("/game_data.fun"), c.bytes);
    EXPECT_EQ(DataManager::GetGameData(), GameData{}) << c.what;
    auto aside = setAsideFiles(dir(), "game_data.fun");
    ASSERT_EQ(aside.size(), 1u) << c.what;
    EXPECT_EQ(*engine::Files::readAll(aside[0]), c.bytes) << c.what;
    auto fresh = nrbf::deserialize<GameData>(*engine::Files::readAll(path("/game_data.fun")));
    EXPECT_TRUE(fresh.value) << c.what;
  }
}

TEST_F(Storage, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  DataManager::GetGameData().name = std::string(5000, 'n');
  DataManager::SetGameData();
  DataManager::GetGameData().name = "short";
  DataManager::SetGameData();
  auto stored = nrbf::deserialize<GameData>(*engine::Files::readAll(path("/game_data.fun")));
  ASSERT_TRUE(stored.value);
  EXPECT_EQ(stored.value->name, "short");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator{}), 1);
}

TEST_F(Storage, ASaveThatCannotBeWrittenReportsFailure) {
  writeFile(path("/blocker"), "a file where a folder should be");
  engine::Files::setDataDir(path("/blocker/data"));
  EXPECT_FALSE(StorageUtil::SaveData(GameData{}));
  EXPECT_FALSE(TimeManger::SaveData(TimeInfo{}));
  engine::Files::setDataDir(dir());
}

TEST_F(Storage, TimeInfoMissingGivesANewRecordThatIsNotSaved) {
  TimeInfo& t = TimeManger::GetTimeInfo();
  EXPECT_EQ(t.winCount, -1);
  EXPECT_FALSE(engine::Files::exists(path("/time_info_data.fun")));
  t.winCount = 3;
  TimeManger::SetTimeInfo();
  TimeManger::forget();
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, 3);
}

TEST_F(Storage, AnUnreadableTimeFileIsMovedAsideAndANewRecordUsed) {
  writeFile(path("/time_info_data.fun"), nrbf::serialize(GameData{}));
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, -1);
  EXPECT_EQ(setAsideFiles(dir(), "time_info_data.fun").size(), 1u);
}

}  // namespace
