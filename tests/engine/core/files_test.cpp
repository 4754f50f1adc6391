/*
 * Exercises the file layer against real files in a scratch folder: choosing the data folder,
 * whole-file reads, atomic replacement, clearing of temporary leftovers and setting damaged files
 * aside. Failures are mostly provoked for real, with a lowered file size limit, a folder as the
 * rename target or a named pipe. An interrupted open or a name clash cannot be timed from outside,
 * so those tests install their own open function. The data folder and the open function are shared
 * by the whole process, so the fixture resets both after each test.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/file_sync.h"
#include "engine/core/log.h"
#include "support/scoped_env.h"
#include "support/scratch_dir.h"

namespace {

using engine::Files;
using testing_support::ScopedEnv;
using testing_support::ScratchDir;

// Goes round Files on purpose: no temporary name, no rename, no queued sync, so a test can plant
// content without relying on the code it checks. The stream is a temporary, so it is flushed and
// closed before the function returns.
void writePlain(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Local time, in the form moveAside() puts after ".broken-". The text is 15 characters for a
// four-digit year, well inside the buffer.
std::string stampAt(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Lowers the largest file this process may write, like a nearly full disk;
// writes past it fail with EFBIG (as root too) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because its default action ends the process.
  // Only the soft limit is lowered: an unprivileged process may raise that again up to the hard
  // limit, which the destructor relies on.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undone in reverse: the limit goes up before the old handler returns, so the low limit never
  // meets the default action.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

class FilesTest : public testing::Test {
 protected:
  // The open functions installed by tests capture locals by reference, so none may stay installed
  // once the test body has ended. Waiting for the sync writer here, while `dir` still exists,
  // keeps queued work from reaching into the next test.
  void TearDown() override {
    Files::setOpenFunction(nullptr);
    engine::FileSync::waitUntilIdle();
    Files::setDataDir("");
  }
  engine::log::ScopedQuiet quiet;
  ScratchDir dir;
};

TEST_F(FilesTest, DataDirFollowsTheEnvironmentAndIsCreatedWithItsParents) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;  // nullopt = unset
    std::string expected;
  };
  const std::string home = dir / "home";
  const std::string fromHome = home + "/.local/share/patience-garden";
  const Case cases[] = {
      {"xdg set", dir / "xdg/data", dir / "xdg/data/patience-garden"},
      {"xdg unset", std::nullopt, fromHome},
      {"xdg empty", "", fromHome},
      {"xdg relative is ignored", "relative/data", fromHome},
  };
  // Stays set for the whole loop, while XDG_DATA_HOME changes with each case.
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    // Forgets the folder found by the case before, so that dataDir() works it out again from the
    // environment.
    Files::setDataDir("");
    EXPECT_EQ(Files::dataDir(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  EXPECT_FALSE(std::filesystem::exists("relative")) << "nothing made under the working folder";
}

TEST_F(FilesTest, SetDataDirWinsAndDataPathJoinsNames) {
  ScopedEnv xdgEnv("XDG_DATA_HOME", (dir / "xdg").c_str());
  // The trailing slash is there to be dropped: dataDir() and dataPath() must not give "deep/" or
  // "deep//prefs.json".
  Files::setDataDir(dir / "chosen/deep/");
  EXPECT_EQ(Files::dataDir(), dir / "chosen/deep");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen/deep"));
  EXPECT_EQ(Files::dataPath("prefs.json"), dir / "chosen/deep/prefs.json");
  EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));
}

TEST_F(FilesTest, ReadAllReturnsTheBytesOrAnErrorNamingThePath) {
  const std::string path = dir / "save.fun";
  // The length is passed because the bytes include a zero: built from the pointer alone, the
  // string would end after "a" and the test would miss a read that stops at a zero.
  writePlain(path, std::string("a\0b\xff", 4));
  EXPECT_EQ(Files::readAll(path), std::string("a\0b\xff", 4));

  std::string error;
  EXPECT_FALSE(Files::readAll(dir / "missing.fun", &error));
  EXPECT_NE(error.find(dir / "missing.fun"), std::string::npos) << error;
  EXPECT_FALSE(Files::readAll(dir.path(), &error)) << "a folder is not a file";
}

TEST_F(FilesTest, WriteAtomicCreatesAndReplacesLeavingNoTemporaryFile) {
  const std::string path = dir / "game_data.fun";
  ASSERT_TRUE(Files::writeAtomic(path, "first"));
  EXPECT_EQ(Files::readAll(path), "first");
  // Long, then empty: if the new bytes were written over the old ones without truncation, the tail
  // of the 100000 would show up in the last read.
  ASSERT_TRUE(Files::writeAtomic(path, std::string(100000, 'x')));
  EXPECT_EQ(Files::readAll(path), std::string(100000, 'x'));
  ASSERT_TRUE(Files::writeAtomic(path, ""));
  EXPECT_EQ(Files::readAll(path), "");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game_data.fun"});
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileIntactAndRemovesTheTemporary) {
  const std::string path = dir / "game_data.fun";
  const std::string old = "the only copy of the save";
  ASSERT_TRUE(Files::writeAtomic(path, old));

  engine::FileResult result;
  {
    // The limit holds for every file the process writes, gtest's own report included, so the block
    // ends it before the checks run. Of the 4096 bytes at most 64 fit.
    FileSizeLimit limit(64);  // the write of the temp file fails part-way
    result = Files::writeAtomic(path, std::string(4096, 'n'));
  }
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
  EXPECT_EQ(Files::readAll(path), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game_data.fun"});
}

TEST_F(FilesTest, AFailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
  // The target is a folder with content: the temp file is written whole, the rename fails.
  const std::string path = dir / "paster_data.fun";
  ASSERT_TRUE(Files::makeDirs(path));
  writePlain(path + "/keep", "kept");
  engine::FileResult result = Files::writeAtomic(path, "new");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("rename"), std::string::npos) << result.error;
  EXPECT_EQ(Files::readAll(path + "/keep"), "kept");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"paster_data.fun"});
}

TEST_F(FilesTest, AStaleTemporaryFileOfTheSameNameDoesNotStopAWrite) {
  // The first name tried is already taken, as by a process killed mid-save
  // that had the same pid (every run in a container is pid 1).
  const std::string path = dir / "game_data.fun";
  std::vector<std::string> tried;
  // The temporary name is not known beforehand, so the hook plants the stale file under whichever
  // name is tried first, just before the real open sees it.
  Files::setOpenFunction([&](const char* name, int flags, mode_t mode) {
    tried.emplace_back(name);
    if (tried.size() == 1) writePlain(name, "left by a killed process");
    return ::open(name, flags, mode);
  });
  ASSERT_TRUE(Files::writeAtomic(path, "saved"));
  // readAll() opens through the same hook, so it is removed here to keep `tried` to the two opens
  // of the write.
  Files::setOpenFunction(nullptr);
  EXPECT_EQ(Files::readAll(path), "saved");
  ASSERT_EQ(tried.size(), 2u);
  EXPECT_NE(tried[0], tried[1]);
  EXPECT_EQ(tried[0].rfind(path + ".tmp-", 0), 0u) << tried[0];
  EXPECT_EQ(Files::readAll(tried[0]), "left by a killed process") << "not ours to remove while running";
}

TEST_F(FilesTest, RemoveTemporariesTakesOnlyTheLeftoversOfWrites) {
  const std::vector<std::string> leftovers = {"game_data.fun.tmp-1-3", "prefs.json.tmp-0123456789abcdef",
                                              "time_info_data.fun.tmp-77-1024"};
  // Each name misses the pattern in one way: no ".tmp-" at all, nothing after the dash, letters
  // that are not hex digits, or nothing before ".tmp-".
  const std::vector<std::string> kept = {"game_data.fun", "notes.tmp", "a.tmp-", "b.tmp-XYZ", ".tmp-1"};
  for (const auto& name : leftovers) writePlain(dir / name, "partial");
  for (const auto& name : kept) writePlain(dir / name, "keep");
  // The folder and the link have matching names but are not regular files, so they stay and the
  // count is 3, not 5.
  ASSERT_TRUE(Files::makeDirs(dir / "folder.tmp-1-1"));
  std::filesystem::create_symlink(dir / "game_data.fun", dir / "link.tmp-2-2");

  EXPECT_EQ(Files::removeTemporaries(dir.path()), 3);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"folder.tmp-1-1", "link.tmp-2-2"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.names(), expected);
}

TEST_F(FilesTest, TheDataFolderIsClearedOfLeftoversOnFirstUse) {
  writePlain(dir / "game_data.fun.tmp-1-1", "partial");
  writePlain(dir / "game_data.fun", "kept");
  Files::setDataDir(dir.path());
  EXPECT_EQ(Files::dataDir(), dir.path());
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game_data.fun"});
}

TEST_F(FilesTest, AnOpenInterruptedByASignalIsRetried) {
  const std::string path = dir / "save.fun";
  writePlain(path, "bytes");
  int interrupted = 0;
  // The first two calls fail with EINGTR and the third opens for real. The count of 2 afterwards
  // proves that the hook was used and that one retry is not enough.
  Files::setOpenFunction([&](const char* name, int flags, mode_t mode) {
    if (interrupted < 2) {
      ++interrupted;
      errno = EINTR;
      return -1;
    }
    return ::open(name, flags, mode);
  });
  EXPECT_EQ(Files::readAll(path), "bytes");
  EXPECT_EQ(interrupted, 2);
  interrupted = 0;
  EXPECT_TRUE(Files::writeAtomic(path, "again"));
  EXPECT_EQ(interrupted, 2);
  EXPECT_EQ(Files::readAll(path), "again");
}

TEST_F(FilesTest, ReadAllRefusesPipesDevicesAndOversizedFilesWithoutReadingThem) {
  // Opening a pipe that has no writer normally blocks a reader, so a lost check would show up here
  // as a hanging test, not as a failed one.
  const std::string pipe = dir / "game_data.fun";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = dir / "time_info_data.fun";
  writePlain(huge, "");
  std::filesystem::resize_file(huge, Files::MAX_SAVE_BYTES + 1);  // sparse: no disk used
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {{pipe, "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {huge, "larger than"},
                        {dir.path(), "is a folder"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Files::readAll(c.path, &error, Files::MAX_SAVE_BYTES)) << c.path;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
  // The third argument sets the bound. Without it the same file is read whole, as that many zero
  // bytes.
  EXPECT_EQ(Files::readAll(huge)->size(), Files::MAX_SAVE_BYTES + 1) << "no bound unless asked";
}

TEST_F(FilesTest, CopyAsideKeepsTheBytesThroughTheNextWrite) {
  const std::string path = dir / "game_data.fun";
  ASSERT_TRUE(Files::writeAtomic(path, "damaged original"));
  // The copy has to be independent of the original: the write that follows replaces `path`, and
  // the old bytes must still be found under the new name.
  std::string aside = Files::copyAside(path);
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.rfind(path + ".broken-", 0), 0u) << aside;
  ASSERT_TRUE(Files::writeAtomic(path, "repaired"));
  EXPECT_EQ(Files::readAll(path), "repaired");
  EXPECT_EQ(Files::readAll(aside), "damaged original");
  EXPECT_EQ(Files::copyAside(dir / "missing"), "");
}

TEST_F(FilesTest, WriteAtomicIntoAFileInsteadOfAFolderFails) {
  writePlain(dir / "plain", "x");
  // "plain" is a regular file used as a parent folder, so no temporary file can be made beside the
  // target, and the error must come back as a result.
  engine::FileResult result = Files::writeAtomic(dir / "plain/save.fun", "new");
  EXPECT_FALSE(result);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(Files::readAll(dir / "plain"), "x");
}

TEST_F(FilesTest, MoveAsideKeepsTheBytesUnderAStampedNameAndCountsOnWhenTaken) {
  const std::string path = dir / "time_info_data.fun";
  // Occupy the plain stamped names of the next few seconds so the counter is needed.
  std::time_t now = std::time(nullptr);
  // A clock tick between here and the move still lands on a taken name. A stamp ending in 093005
  // that is taken becomes one ending in 093005-2, as counting starts at 2.
  for (int s = 0; s < 3; ++s) writePlain(path + ".broken-" + stampAt(now + s), "older");

  writePlain(path, "broken bytes");
  std::string aside = Files::moveAside(path);
  ASSERT_FALSE(aside.empty());
  EXPECT_FALSE(Files::exists(path));
  EXPECT_EQ(Files::readAll(aside), "broken bytes");
  EXPECT_EQ(aside.substr(aside.size() - 2), "-2") << aside;

  writePlain(path, "broken again");
  std::string second = Files::moveAside(path);
  EXPECT_EQ(Files::readAll(second), "broken again");
  // Only the difference is checked: within the same second the counter goes on, and in a later one
  // the stamp itself changes.
  EXPECT_NE(second, aside);
}

TEST_F(FilesTest, MoveAsideOfAMissingFileFails) {
  EXPECT_EQ(Files::moveAside(dir / "nothing"), "");
}

TEST_F(FilesTest, ExistsAndMakeDirs) {
  EXPECT_FALSE(Files::exists(dir / "a"));
  EXPECT_TRUE(Files::makeDirs(dir / "a/b/c"));
  EXPECT_TRUE(Files::makeDirs(dir / "a/b/c")) << "an existing folder is fine";
  EXPECT_TRUE(Files::exists(dir / "a/b/c"));
  writePlain(dir / "f", "");
  EXPECT_FALSE(Files::makeDirs(dir / "f")) << "a file is in the way";
  // An empty path names no folder, so it counts as a failure and not as the working folder.
  EXPECT_FALSE(Files::makeDirs(""));
}

}  // namespace
