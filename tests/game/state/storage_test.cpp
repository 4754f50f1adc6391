// The save files in the data folder: first start, saves, unusable files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/data_manager.h"
#include "game/state/save_file.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "state_fixture.h"
#include "support/sample_records.h"

namespace {

namespace fs = std::filesystem;

// Returns full paths, in no fixed order. The name must be followed directly by ".broken-", so a
// set-aside "game_data.fun.prev" is not counted under "game_data.fun".
std::vector<std::string> setAsideFiles(const std::string& dir, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (file.rfind(name + ".broken-", 0) == 0) out.push_back(entry.path().string());
  }
  return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Decodes the file directly, past DataManager's loading and repairs. A missing or undecodable file
// also yields GameData{}.
GameData storedGameData(const std::string& path) {
  auto stored = nrbf::deserialize<GameData>(engine::Files::readAll(path).value_or(""));
  return stored.value.value_or(GameData{});
}

// The stream of `record` with its member `name` stored as an Int64, a type its field cannot take.
template <class T>
std::string withMemberAsInt64(const T& record, const std::string& name, int64_t value) {
  nrbf::Graph g = *nrbf::readStream(nrbf::serialize(record)).graph;
  // The class description is held by pointer, so a copy is changed and put back; whatever else
  // points to the old one keeps its member types.
  auto cls = std::make_shared<nrbf::ClassInfo>(*g.objects[g.root].cls);
  // The index is used unchecked below, so name must be a member of the record.
  int index = g.objects[g.root].memberIndex(name);
  cls->memberTypes[static_cast<size_t>(index)] = nrbf::TypeInfo::of(nrbf::PrimitiveType::Int64);
  g.objects[g.root].cls = cls;
  // The value changes together with its declared type, so the stream stays well formed and only
  // the field's type disagrees. The cast keeps the bit pattern of a negative value.
  g.objects[g.root].values[static_cast<size_t>(index)] =
      nrbf::Value::primitiveBits(nrbf::PrimitiveType::Int64, static_cast<uint64_t>(value));
  return nrbf::writeStream(g);
}

// Makes every file creation fail as on a full disk, for one scope.
class FullDisk {
 public:
  // Only opens with O_CREAT fail, with -1 and errno as open itself reports it; existing files can
  // still be read.
  FullDisk() {
    engine::Files::setOpenFunction([](const char* path, int flags, mode_t mode) {
      if (flags & O_CREAT) {
        errno = ENOSPC;
        return -1;
      }
      return ::open(path, flags, mode);
    });
  }
  // Puts the normal open back, so saves later in the same test can succeed.
  ~FullDisk() { engine::Files::setOpenFunction(nullptr); }
};

using Storage = StateTest;

TEST_F(Storage, FirstStartCreatesTheGameFileWithInitialValues) {
  ASSERT_FALSE(engine::Files::exists(path("/game_data.fun")));
  GameData& g = DataManager::GetGameData();
  EXPECT_EQ(g, GameData{});
  // Loading alone writes the game file; no SetGameData call is needed. The time record differs: it
  // is not written until it is saved.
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
  // A folder under the save's name exists but cannot be read as a file, which tells "unreadable"
  // apart from "missing".
  fs::create_directories(path("/game_data.fun"));
  EXPECT_EQ(DataManager::GetGameData(), GameData{});
  EXPECT_EQ(setAsideFiles(dir(), "game_data.fun").size(), 1u);
  EXPECT_EQ(engine::log::lastLine().find("no Exists"), std::string::npos) << engine::log::lastLine();
  EXPECT_NE(engine::log::lastLine().find("unusable"), std::string::npos) << engine::log::lastLine();
  EXPECT_TRUE(engine::Files::exists(path("/game_data.fun")));
}

TEST_F(Storage, TheRecordIsLoadedOnceAndSavedOnRequest) {
  // GetGameData returns a reference to the one loaded record, so this changes the record that
  // SetGameData writes.
  DataManager::GetGameData().coin = 500;
  EXPECT_EQ(&DataManager::GetGameData(), &DataManager::GetGameData());
  DataManager::SetGameData();
  // Drops the record in memory, so the next read has to come from the file.
  DataManager::forget();
  EXPECT_EQ(DataManager::GetGameData().coin, 500);
}

TEST_F(Storage, SetGameDataReplacesAndSavesSetGameData2OnlyReplaces) {
  GameData a;
  a.coin = 10;
  DataManager::SetGameData(a);
  GameData b;
  b.coin = 20;
  // The 20 lives only in memory: after forget the file still gives the 10 saved before it.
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
  // A level other than the default makes progress salvaged from the truncated half show up as a
  // difference from GameData{}.
  progress.curlevel = 300;
  std::string valid = nrbf::serialize(progress);
  const Case cases[] = {{"truncated", valid.substr(0, valid.size() / 2)},
                        {"garbage", "not a save file"},
                        {"empty", ""},
                        {"other root type", nrbf::serialize(TimeInfo{})}};
  for (const Case& c : cases) {
    // Emptying the folder removes the earlier case's set-aside and previous files, which would
    // otherwise upset the count or offer a generation to restore. The loaded record must be
    // forgotten too, or the new file would not be read.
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
  // The long name comes first: if the shorter record were written over it in place, old bytes
  // would be left behind its end.
  DataManager::GetGameData().name = std::string(5000, 'n');
  DataManager::SetGameData();
  DataManager::GetGameData().name = "short";
  DataManager::SetGameData();
  auto stored = nrbf::deserialize<GameData>(*engine::Files::readAll(path("/game_data.fun")));
  ASSERT_TRUE(stored.value);
  EXPECT_EQ(stored.value->name, "short");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir())) names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared with the
  // exact list.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"game_data.fun", "game_data.fun.prev"})) << "the file and its previous generation";
}

TEST_F(Storage, ASaveThatCannotBeWrittenReportsFailure) {
  // A path that runs through a regular file cannot be created whatever the user's rights, so the
  // failure does not depend on who runs the test.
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
  // The stream is intact but holds a GameData, so it is the record type that makes it unusable
  // here.
  writeFile(path("/time_info_data.fun"), nrbf::serialize(GameData{}));
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, -1);
  EXPECT_EQ(setAsideFiles(dir(), "time_info_data.fun").size(), 1u);
}

TEST_F(Storage, LeftoversOfAKilledSaveNeitherStopLaterSavesNorStay) {
  // Earlier builds named temporaries by pid and counter; in a container every run is pid 1.
  for (int n = 1; n <= 5; ++n) writeFile(path("/game_data.fun.tmp-1-" + std::to_string(n)), "torn");
  writeFile(path("/time_info_data.fun.tmp-0123456789abcdef"), "torn");
  // The folder is set again because the fixture set it before these leftovers existed; this stands
  // for the next start of the game.
  engine::Files::setDataDir(dir());
  DataManager::GetGameData().coin = 42;
  // Five saves match the five numbered leftovers, so a counter starting again at 1 would meet each
  // of those names.
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(DataManager::SetGameData());
  EXPECT_TRUE(TimeManger::SetTimeInfo());
  EXPECT_EQ(storedGameData(path("/game_data.fun")).coin, 42);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"game_data.fun", "game_data.fun.prev", "time_info_data.fun"}));
}

TEST_F(Storage, AFailedSaveIsVisibleAndTriedAgainAtTheNextSavePoint) {
  // The first access has already written a file with coin 0; the 777 is in memory only. That is
  // why the file still shows 0 after the failed save.
  DataManager::GetGameData().coin = 777;
  {
    FullDisk full;
    EXPECT_FALSE(DataManager::SetGameData());
    EXPECT_NE(engine::log::lastLine().find("tried again"), std::string::npos) << engine::log::lastLine();
    EXPECT_FALSE(TimeManger::SetTimeInfo());
  }
  // Both failed saves stay listed by full path until a later save succeeds.
  EXPECT_EQ(SaveFile::pendingSaves(), (std::vector<std::string>{path("/game_data.fun"), path("/time_info_data.fun")}));
  EXPECT_EQ(storedGameData(path("/game_data.fun")).coin, 0) << "the first start's file";
  // The next save of either record writes both.
  TimeManger::GetTimeInfo().passExp = 9;
  // Saving the time record also retries the game record, so the 777 reaches the disk without
  // another SetGameData.
  EXPECT_TRUE(TimeManger::SetTimeInfo());
  EXPECT_TRUE(SaveFile::pendingSaves().empty());
  EXPECT_EQ(storedGameData(path("/game_data.fun")).coin, 777);
}

TEST_F(Storage, ASaveThatDidNotReachTheDiskIsWrittenAgainAtTheNextSavePoint) {
  DataManager::GetGameData().coin = 5;
  // Every sync now fails with an I/O error, while writing and renaming still work.
  engine::FileSync::setSyncFunction([](int) {
    errno = EIO;
    return -1;
  });
  EXPECT_TRUE(DataManager::SetGameData()) << "written and renamed; the sync comes later";
  // The failure has to be recorded before the normal sync comes back; otherwise a late sync could
  // succeed and nothing would be written again.
  engine::FileSync::waitUntilIdle();
  engine::FileSync::setSyncFunction(nullptr);
  struct stat before {};
  ::stat(path("/game_data.fun").c_str(), &before);
  EXPECT_TRUE(TimeManger::SetTimeInfo());
  struct stat after {};
  ::stat(path("/game_data.fun").c_str(), &after);
  // The contents are the same before and after, so only the inode shows the second write: a file
  // renamed into place brings its own.
  EXPECT_NE(before.st_ino, after.st_ino) << "game_data.fun was written again";
  EXPECT_EQ(storedGameData(path("/game_data.fun")).coin, 5);
}

TEST_F(Storage, AFileWithOneBadMemberKeepsTheRestAndIsKeptAsideBeforeTheFirstSave) {
  GameData progress = testing_support::changedGameData();
  // The original bytes are kept to compare with the set-aside copy later.
  const std::string original = withMemberAsInt64(progress, "coin", 123456);
  writeFile(path("/game_data.fun"), original);

  GameData& g = DataManager::GetGameData();
  GameData expected = progress;
  // The member that cannot be read falls back to its default, 0; the others keep their loaded
  // values.
  expected.coin = 0;
  EXPECT_EQ(g, expected) << "only the bad member is lost";
  EXPECT_NE(engine::log::lastLine().find("[error]"), std::string::npos) << engine::log::lastLine();
  EXPECT_NE(engine::log::lastLine().find("coin"), std::string::npos) << engine::log::lastLine();
  // Loading leaves the damaged file where it is. It is set aside by the first save, the step that
  // would replace it.
  EXPECT_TRUE(setAsideFiles(dir(), "game_data.fun").empty()) << "nothing is overwritten yet";

  g.coin = 100;
  ASSERT_TRUE(DataManager::SetGameData());
  auto aside = setAsideFiles(dir(), "game_data.fun");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(engine::Files::readAll(aside[0]), original);
  EXPECT_EQ(storedGameData(path("/game_data.fun")).coin, 100);
  // The file is now a whole record written by the game, so a second save must not set another copy
  // aside.
  ASSERT_TRUE(DataManager::SetGameData());
  EXPECT_EQ(setAsideFiles(dir(), "game_data.fun").size(), 1u) << "kept once";
}

TEST_F(Storage, OutOfRangeValuesAreRepairedLoggedAndTheOriginalKept) {
  GameData g;
  // Values beyond a limit move to the nearest allowed one: level 1000000000 becomes 2400, coin -50
  // becomes 0 and mapIndex 40 becomes 28.
  g.curlevel = 1000000000;
  g.coin = -50;
  writeFile(path("/game_data.fun"), nrbf::serialize(g));
  TimeInfo t;
  t.mapIndex = 40;
  writeFile(path("/time_info_data.fun"), nrbf::serialize(t));

  EXPECT_EQ(DataManager::GetGameData().curlevel, 2400);
  EXPECT_EQ(DataManager::GetGameData().coin, 0);
  // Copied now because loading the time record below logs a line of its own. Both repairs of the
  // game record stand in this one line.
  const std::string line = engine::log::lastLine();
  EXPECT_NE(line.find("curlevel 1000000000 is outside 1..2400; set to 2400"), std::string::npos) << line;
  EXPECT_NE(line.find("coin -50 is below 0; set to 0"), std::string::npos) << line;
  EXPECT_EQ(TimeManger::GetTimeInfo().mapIndex, 28);
  EXPECT_NE(engine::log::lastLine().find("mapIndex 40"), std::string::npos) << engine::log::lastLine();

  ASSERT_TRUE(DataManager::SetGameData());
  ASSERT_TRUE(TimeManger::SetTimeInfo());
  ASSERT_EQ(setAsideFiles(dir(), "game_data.fun").size(), 1u);
  // Decoding the copy directly still gives 1000000000, as the range repair belongs to loading and
  // not to the decoder.
  EXPECT_EQ(storedGameData(setAsideFiles(dir(), "game_data.fun")[0]).curlevel, 1000000000);
  EXPECT_EQ(setAsideFiles(dir(), "time_info_data.fun").size(), 1u);
}

TEST_F(Storage, APipeADeviceOrAnOversizedFileIsSetAsideWithoutBlocking) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test.
  const Case cases[] = {
      {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"oversized", [](const std::string& p) {
         writeFile(p, nrbf::serialize(GameData{}));
         // The file begins with a valid record and is stretched to one byte over the limit, so its
         // size is what must get it refused.
         fs::resize_file(p, engine::Files::MAX_SAVE_BYTES + 1);
       }, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's fresh record is synced first: removing it under a
    // pending sync would fail the sync and log its retry after this case's reason.
    engine::FileSync::waitUntilIdle();
    fs::remove_all(dir());
    fs::create_directories(dir());
    DataManager::forget();
    c.make(path("/game_data.fun"));
    EXPECT_EQ(DataManager::GetGameData(), GameData{});
    EXPECT_EQ(setAsideFiles(dir(), "game_data.fun").size(), 1u);
    EXPECT_NE(engine::log::lastLine().find(c.reason), std::string::npos) << engine::log::lastLine();
    EXPECT_EQ(storedGameData(path("/game_data.fun")), GameData{}) << "a fresh record in its place";
  }
}

}  // namespace
