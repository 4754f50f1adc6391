// A child process saves both player records in a loop and is killed with
// SIGKILL at a few hundred moments chosen by a seeded generator. After every
// kill each record must read back whole, as the round before or the round
// being saved, and no save may have been refused because of what an earlier
// kill left behind.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files.h"
#include "game/state/nrbf_serializer.h"
#include "save_crash_rounds.h"
#include "support/scratch_dir.h"

extern char** environ;

namespace {

using testing_support::ScratchDir;

constexpr int KILLS = 300;
constexpr int LONGEST_WAIT_US = 4000;

// A running child with its standard output on a pipe.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    std::string program = PG_SAVE_CRASH_CHILD;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of output, or nullopt at its end or after 20 s of silence.
  std::optional<std::string> line() {
    for (;;) {
      if (size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string text = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return text;
      }
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 20000) <= 0) return std::nullopt;
      char chunk[4096];
      ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Waits for the child's end; its exit code, or -signal.
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  int killNow() {
    ::kill(pid_, SIGKILL);
    return wait();
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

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
  std::mt19937 moments(20260314);
  std::uniform_int_distribution<int> waitUs(0, LONGEST_WAIT_US);
  int32_t game = 0, time = 0;  // the rounds on disk
  int savedRounds = 0;
  int caughtMidSave = 0;  // kills that left a record of the round being saved, or a temporary file
  for (int kill = 0; kill < KILLS; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    Child child({dir.path(), "loop"});
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.line(), "ready");
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs(moments)));
    EXPECT_EQ(child.killNow(), -SIGKILL) << "the child stopped on its own";

    // Rounds count on from the newer of the two records.
    int32_t last = std::max(game, time);
    int32_t gameBefore = game, timeBefore = time;
    while (auto line = child.line()) {
      ASSERT_EQ(line->rfind("saved ", 0), 0u) << *line;
      last = std::stoi(line->substr(6));
      gameBefore = timeBefore = last;
      ++savedRounds;
    }
    auto storedGame = storedRound<GameData>(gamePath, saveCrashGameData);
    auto storedTime = storedRound<TimeInfo>(timePath, saveCrashTimeInfo);
    ASSERT_TRUE(storedGame) << "game_data.fun is torn or mixed";
    ASSERT_TRUE(storedTime) << "time_info_data.fun is torn or mixed";
    EXPECT_TRUE(*storedGame == gameBefore || *storedGame == last + 1) << *storedGame << " after round " << last;
    EXPECT_TRUE(*storedTime == timeBefore || *storedTime == last + 1) << *storedTime << " after round " << last;
    game = *storedGame;
    time = *storedTime;
    int leftovers = temporaryFiles(dir.path());
    EXPECT_LE(leftovers, 1) << "each start clears what the last kill left";
    caughtMidSave += leftovers > 0 || game == last + 1 || time == last + 1;
  }
  // However loaded the machine, the kills must have caught the saver at work.
  EXPECT_GT(savedRounds, 0);
  EXPECT_GT(caughtMidSave, 0);
}

TEST(SaveCrash, AnExitDoesNotDropAQueuedSync) {
  ScratchDir dir;
  Child child({dir.path(), "slow-exit"});
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(engine::Files::readAll(dir / "synced"), "xx") << "the file and its folder were synced before the end";
  EXPECT_EQ(storedRound<GameData>(dir / "game_data.fun", saveCrashGameData), 1);
}

}  // namespace
