#include "engine/core/file_sync.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/scratch_dir.h"

namespace {

using engine::Files;
using engine::FileSync;
using testing_support::ScratchDir;

// What an open descriptor names now: "/dir/file", or "/dir/file (deleted)" once replaced.
std::string nameOf(int fd) {
  char target[4096];
  ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  return n < 0 ? "?" : std::string(target, static_cast<size_t>(n));
}

// A sync function that records what it synced and, while held, makes the writer wait.
class RecordingSync {
 public:
  RecordingSync() {
    FileSync::setSyncFunction([this](int fd) {
      std::unique_lock lock(mutex_);
      ++entered_;
      entered.notify_all();
      released_.wait(lock, [this] { return !held_; });
      synced_.push_back(nameOf(fd));
      return 0;
    });
  }
  ~RecordingSync() {
    release();
    FileSync::waitUntilIdle();
    FileSync::setSyncFunction(nullptr);
  }
  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  // Until the writer is inside a sync (and so has taken its batch).
  void waitUntilBusy() {
    std::unique_lock lock(mutex_);
    entered.wait(lock, [this] { return entered_ > 0; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    released_.notify_all();
  }
  // Synced names that start with `prefix` (the files, not their folder).
  std::vector<std::string> synced(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& name : synced_)
      if (name.rfind(prefix, 0) == 0 && name != prefix) out.push_back(name.substr(prefix.size()));
    return out;
  }
  size_t count() {
    std::lock_guard lock(mutex_);
    return synced_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  std::condition_variable entered;
  int entered_ = 0;
  bool held_ = false;
  std::vector<std::string> synced_;
};

class FileSyncTest : public testing::Test {
 protected:
  std::string file(const std::string& name) const { return dir / name; }
  engine::log::ScopedQuiet quiet;
  ScratchDir dir;
};

TEST_F(FileSyncTest, EveryWriteIsSyncedWithItsFolderOnTheWriterThread) {
  RecordingSync sync;
  ASSERT_TRUE(Files::writeAtomic(file("a.fun"), "one"));
  FileSync::waitUntilIdle();
  EXPECT_EQ(sync.synced(dir.path() + "/"), std::vector<std::string>{"a.fun"});
  EXPECT_EQ(sync.count(), 2u) << "the file, then its folder";
}

TEST_F(FileSyncTest, SyncsKeepTheOrderOfWritesAndCoalesceAFileSavedAgainBeforeItsTurn) {
  RecordingSync sync;
  sync.hold();
  ASSERT_TRUE(Files::writeAtomic(file("a.fun"), "a1"));
  sync.waitUntilBusy();  // the writer has a1 and waits
  ASSERT_TRUE(Files::writeAtomic(file("b.fun"), "b1"));
  ASSERT_TRUE(Files::writeAtomic(file("a.fun"), "a2"));
  ASSERT_TRUE(Files::writeAtomic(file("b.fun"), "b2"));
  sync.release();
  FileSync::waitUntilIdle();
  // a1 was replaced while being synced; b's two saves were synced once, in
  // b1's place and in their newest form; a2 came after them.
  EXPECT_EQ(sync.synced(dir.path() + "/"), (std::vector<std::string>{"a.fun (deleted)", "b.fun", "a.fun"}));
  EXPECT_EQ(Files::readAll(file("a.fun")), "a2");
  EXPECT_EQ(Files::readAll(file("b.fun")), "b2");
}

TEST_F(FileSyncTest, AFailedSyncIsReportedOnceForItsPath) {
  FileSync::setSyncFunction([](int) {
    errno = EIO;
    return -1;
  });
  ASSERT_TRUE(Files::writeAtomic(file("a.fun"), "one")) << "the write itself is done";
  FileSync::waitUntilIdle();
  FileSync::setSyncFunction(nullptr);
  auto failure = FileSync::takeFailure(file("a.fun"));
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("a.fun"), std::string::npos) << *failure;
  EXPECT_EQ(FileSync::takeFailure(file("a.fun")), std::nullopt);
  EXPECT_EQ(FileSync::takeFailure(file("other.fun")), std::nullopt);
}

TEST_F(FileSyncTest, StopFinishesTheQueueAndALaterWriteStartsTheWriterAgain) {
  RecordingSync sync;
  ASSERT_TRUE(Files::writeAtomic(file("a.fun"), "one"));
  FileSync::stop();
  EXPECT_EQ(sync.synced(dir.path() + "/"), std::vector<std::string>{"a.fun"});
  FileSync::stop();  // a second stop is harmless
  ASSERT_TRUE(Files::writeAtomic(file("b.fun"), "two"));
  FileSync::waitUntilIdle();
  EXPECT_EQ(sync.synced(dir.path() + "/"), (std::vector<std::string>{"a.fun", "b.fun"}));
}

}  // namespace
