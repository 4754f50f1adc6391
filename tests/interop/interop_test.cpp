// Our save files against the standard .NET serializer (Mono's BinaryFormatter):
// it must read every file our writer produces (checked by writing it back and
// comparing field by field and byte for byte), and we must read the files it
// writes and produce the same bytes for the same values. Skipped when Mono is
// not installed, unless PG_REQUIRE_MONO is set (scripts/interop sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/MyTeam/user_config.h"
#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/paster.h"
#include "game/state/task.h"
#include "game/state/time_info.h"
#include "support/sample_records.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::DateTimeKind;
using testing_support::changedGameData;
using testing_support::changedTimeInfo;
using testing_support::changedUserConfig;

DateTime local(int64_t ticks) { return DateTime(ticks, DateTimeKind::Local); }

// The percentage is derived from the other two numbers, so a sample cannot contradict itself. Mind
// the order: target comes before done here, but taskPercent() takes done first.
Task task(int32_t id, int32_t target, int32_t done, bool claimed) {
  return Task{id, false, 0, target, done, taskPercent(done, target), claimed};
}

// Must equal DrawnMissions() of check.cs: three drawn ("_version" 3, capacity 4).
TaskList dayOfMissions() {
  // Build it with exactly these calls. The list's change counter is part of the file, so the same
  // three tasks put in by another route could compare equal and still give other bytes.
  TaskList list;
  list.Add(task(1, 25, 0, false));
  list.Add(task(7, 9, 7, false));
  list.Add(task(10, 10, 14, true));
  return list;
}

// Must equal MissionsAfterASet() of check.cs: cleared and three drawn again ("_version" 7).
TaskList missionsAfterASet() {
  // Three Adds, one Clear and three more Adds make 3 + 1 + 3 = 7 changes. Starting from an empty
  // list instead would give 3.
  TaskList list = dayOfMissions();
  list.Clear();
  list.Add(task(13, 1, 0, false));
  list.Add(task(7, 9, 7, true));
  list.Add(task(10, 10, 14, false));
  return list;
}

// Must equal Album(true) of check.cs.
PasterGrid seededAlbum() {
  PasterGrid album = freshAlbum();
  // The counts repeat as 0, 1, 2, 3 through the album, so neighbouring stickers differ and a
  // shifted index shows up in the comparison.
  for (int32_t i = 0; i < Album::STICKERS; ++i) pasterAt(album, i).num = i % 4;
  return album;
}

// A file that cannot be opened gives an empty string, not an error; the callers notice when
// decoding it fails.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// another process reads them.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool haveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Builds the C# checker once for the whole suite and shares its folder and readiness through
// static members. Data goes both ways: check.exe writes reference files into "ref" for our reader,
// and reads back the files our writer leaves beside it.
class Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Returning here leaves ready_ false, which SetUp() acts on, and work_ empty, so the teardown
    // has nothing to delete.
    if (!haveCommand("mcs") || !haveCommand("mono")) return;
    // The process id keeps test programs running at the same time out of each other's folders.
    work_ = fs::temp_directory_path() / ("pg-interop-" + std::to_string(::getpid()));
    fs::create_directories(work_ / "ref");
    std::string sources = std::string(PG_SOURCE_DIR) + "/tests/interop/";
    // The order matters: check.cs is compiled against the library made from records.cs, and only
    // then can it write the reference files. The library's name matters too, since BinaryFormatter
    // stores the assembly name of such classes in the file.
    std::string build = "cd '" + work_.string() + "' && mcs -target:library -out:Assembly-CSharp.dll '" + sources +
                        "records.cs' && mcs -r:Assembly-CSharp.dll -out:check.exe '" + sources +
                        "check.cs' && mono check.exe write ref";
    ready_ = run(build);
  }

  static void TearDownTestSuite() {
    if (!work_.empty()) fs::remove_all(work_);
  }

  void SetUp() override {
    // FAIL() returns from SetUp(), so with the variable set, to whatever value, the skip below is
    // not reached.
    if (!ready_ && std::getenv("PG_REQUIRE_MONO")) FAIL() << "Mono (mcs, mono) is required but not usable";
    if (!ready_) GTEST_SKIP() << "Mono is not installed";
  }

  // Success means exit status 0. The log is overwritten by each call and printed only when the
  // command fails.
  static bool run(const std::string& command) {
    std::string full = command + " >'" + (work_ / "log.txt").string() + "' 2>&1";
    bool ok = std::system(full.c_str()) == 0;
    if (!ok) std::cerr << command << "\n" << readFile(work_ / "log.txt");
    return ok;
  }

  // Writes `record` with our writer, has the standard serializer read it and
  // write it again, and returns what it wrote.
  template <class T>
  std::string throughStandardSerializer(const T& record, const std::string& name) {
    // The name becomes part of two file names, so each record in the suite needs its own.
    writeFile(work_ / (name + ".ours"), nrbf::serialize(record));
    std::string command = "cd '" + work_.string() + "' && mono check.exe roundtrip '" + name + ".ours' '" + name + ".theirs'";
    // ASSERT cannot be used in a function that returns a value. After a failure the missing output
    // reads as an empty string, and the caller's decoding check stops the test.
    EXPECT_TRUE(run(command)) << name;
    return readFile(work_ / (name + ".theirs"));
  }

  // Compares values first, then bytes: the first shows that nothing was lost on the way, the
  // second that the format matches down to its layout.
  template <class T>
  void expectStandardSerializerReads(const T& record, const std::string& name) {
    std::string theirs = throughStandardSerializer(record, name);
    auto decoded = nrbf::deserialize<T>(theirs);
    ASSERT_TRUE(decoded.value) << name << ": " << decoded.error;
    EXPECT_EQ(*decoded.value, record) << name;
    EXPECT_EQ(theirs, nrbf::serialize(record)) << name << ": the standard serializer wrote other bytes";
  }

  // The opposite direction: the file was made in C# from values built there, so `expected` must
  // match the sample in check.cs field by field. The reader must also report no problems, even if
  // the values agree.
  template <class T>
  void expectReferenceFile(const std::string& file, const T& expected) {
    std::string theirs = readFile(work_ / "ref" / file);
    auto decoded = nrbf::deserialize<T>(theirs);
    ASSERT_TRUE(decoded.value) << file << ": " << decoded.error;
    EXPECT_EQ(*decoded.value, expected) << file;
    EXPECT_TRUE(decoded.problems.empty()) << file;
    EXPECT_EQ(nrbf::serialize(expected), theirs) << file << ": our bytes differ from the standard serializer's";
  }

  static inline fs::path work_;
  static inline bool ready_ = false;
};

TEST_F(Interop, StandardSerializerReadsOurGameData) {
  // A null list and an empty one are different values in the file, so each gets its own round
  // trip.
  GameData nullList = changedGameData();
  nullList.haveCardbgList.reset();
  GameData emptyList = changedGameData();
  emptyList.haveCardbgList = std::vector<int32_t>{};
  expectStandardSerializerReads(GameData{}, "game_initial");
  expectStandardSerializerReads(changedGameData(), "game_changed");
  expectStandardSerializerReads(nullList, "game_null_list");
  expectStandardSerializerReads(emptyList, "game_empty_list");
}

TEST_F(Interop, StandardSerializerReadsOurTimeInfo) {
  TimeInfo firstAccess;
  firstAccess.treasureData = TreasureData{};
  firstAccess.CostUnlimitTime = local(639090000000000000);
  // The nested record stays while its dictionary and the lists are emptied; the two members reset
  // below are null instead.
  TimeInfo emptyNested = changedTimeInfo();
  emptyNested.treasureData->exchangeDict = std::map<int32_t, int32_t>{};
  emptyNested.exchangeCodeList = std::vector<std::string>{};
  emptyNested.passFreeClaimList = std::vector<int32_t>{};
  emptyNested.pasterStartDateStr.reset();
  emptyNested.noAdsPackData.reset();
  expectStandardSerializerReads(TimeInfo{}, "time_initial");
  expectStandardSerializerReads(firstAccess, "time_first_access");
  expectStandardSerializerReads(changedTimeInfo(), "time_changed");
  expectStandardSerializerReads(emptyNested, "time_empty_nested");
}

TEST_F(Interop, StandardSerializerReadsOurUserConfig) {
  // Here the nested records exist with default contents, while in a plain UserConfig{} they are
  // left unset.
  UserConfig firstRun;
  firstRun.userInfo.emplace();
  firstRun.helpInfoList.emplace();
  expectStandardSerializerReads(UserConfig{}, "user_initial");
  expectStandardSerializerReads(firstRun, "user_first_run");
  expectStandardSerializerReads(changedUserConfig(), "user_changed");
}

TEST_F(Interop, StandardSerializerReadsOurMissionsAndAlbum) {
  expectStandardSerializerReads(dayOfMissions(), "tasks_drawn");
  expectStandardSerializerReads(missionsAfterASet(), "tasks_after_set");
  expectStandardSerializerReads(freshAlbum(), "album_fresh");
  expectStandardSerializerReads(seededAlbum(), "album_seeded");
}

TEST_F(Interop, WeReadTheStandardSerializersFilesAndWriteTheSameBytes) {
  expectReferenceFile("tasks_drawn.bin", dayOfMissions());
  expectReferenceFile("tasks_after_set.bin", missionsAfterASet());
  // Pins the list's counters themselves, so that a difference in the bytes above can be told apart
  // from a wrong sample.
  EXPECT_EQ(dayOfMissions().version(), 3);
  EXPECT_EQ(dayOfMissions().capacity(), 4);
  EXPECT_EQ(missionsAfterASet().version(), 7);
  expectReferenceFile("album_fresh.bin", freshAlbum());
  expectReferenceFile("album_seeded.bin", seededAlbum());
  expectReferenceFile("game_initial.bin", GameData{});
  expectReferenceFile("game_changed.bin", changedGameData());
  expectReferenceFile("time_initial.bin", TimeInfo{});
  expectReferenceFile("time_changed.bin", changedTimeInfo());
  expectReferenceFile("user_initial.bin", UserConfig{});
  expectReferenceFile("user_changed.bin", changedUserConfig());
}

}  // namespace
