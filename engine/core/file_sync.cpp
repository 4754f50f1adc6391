/*
 * Makes files durable on a background thread, started by the first queued descriptor. That thread
 * takes the whole queue as one batch, syncs and closes the files with the lock released, then
 * syncs their folders. Errors are kept by path until takeFailure collects them. One mutex guards
 * the queue, the flags, the failures and the sync function; one condition variable wakes the
 * thread, the other those waiting for idle.
 */
#include "engine/core/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Job {
  int fd = -1;
  std::string path;
};

// A bare name such as "a.json" has an empty parent, which open() cannot take, so "." stands for
// the working folder.
std::string folderOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

int systemSync(int fd) { return ::fsync(fd); }

// Some file systems cannot sync a folder; the rename stands all the same.
bool folderSyncUnsupported(int err) { return err == EINVAL || err == ENOTSUP; }

class Writer {
 public:
  ~Writer() { stop(); }

  void queue(int fd, std::string path) {
    std::unique_lock lock(mutex_);
    // Keeps at most one job per path. The early return needs no wake-up: a job still waiting has
    // already been announced to the thread.
    for (Job& waiting : jobs_) {
      if (waiting.path != path) continue;
      ::close(waiting.fd);
      waiting.fd = fd;
      return;
    }
    jobs_.push_back({fd, std::move(path)});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
  }

  // Finds only files still waiting: one already taken into a batch finishes under `from`, and a
  // failure is recorded under that name.
  void renamed(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex_);
    auto replaced = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == to; });
    auto moving = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == from; });
    if (moving == jobs_.end()) return;
    // Set before the erase below, which can invalidate every iterator into the deque, `moving`
    // included.
    moving->path = to;
    if (replaced != jobs_.end()) {
      ::close(replaced->fd);
      jobs_.erase(replaced);
    }
  }

  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough: run() empties it before the batch is synced, and busy_
    // covers that time.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

  void stop() {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
    wake_.notify_one();
    // run() needs the mutex to finish, so joining with it held would deadlock.
    lock.unlock();
    thread_.join();
    lock.lock();
    // Left true, it would end the next thread at its first empty queue; that thread would still be
    // joinable, so queue() would not start another.
    stopping_ = false;
  }

  std::optional<std::string> takeFailure(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = failures_.find(path);
    if (found == failures_.end()) return std::nullopt;
    std::string why = std::move(found->second);
    failures_.erase(found);
    return why;
  }

  void setSyncFunction(FileSync::SyncFunction sync) {
    std::lock_guard lock(mutex_);
    sync_ = sync ? std::move(sync) : FileSync::SyncFunction(systemSync);
  }

 private:
  // Drains the queue in batches: every file of a batch first, then each of
  // their folders once. Ends only with an empty queue, so stop() drops nothing.
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) return;
      std::vector<Job> batch(jobs_.begin(), jobs_.end());
      jobs_.clear();
      busy_ = true;
      // Copied under the lock, so setSyncFunction takes effect from the next batch and cannot
      // change this one midway.
      FileSync::SyncFunction sync = sync_;
      lock.unlock();
      std::map<std::string, std::string> failed = syncBatch(batch, sync);
      lock.lock();
      // Stored before busy_ is cleared, under the same lock, so a caller back from waitUntilIdle
      // finds the failures of its files.
      for (auto& [path, why] : failed) failures_[path] = std::move(why);
      busy_ = false;
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  static std::map<std::string, std::string> syncBatch(const std::vector<Job>& batch,
                                                      const FileSync::SyncFunction& sync) {
    std::map<std::string, std::string> failed;
    std::map<std::string, std::vector<std::string>> folders;
    for (const Job& job : batch) {
      int synced = sync(job.fd);
      // Saved at once, since the calls below may overwrite errno.
      int err = errno;
      if (synced != 0) failed[job.path] = std::string("cannot sync ") + job.path + ": " + std::strerror(err);
      if (::close(job.fd) != 0 && synced == 0)
        failed[job.path] = std::string("cannot close ") + job.path + ": " + std::strerror(errno);
      // Files "a/x", "a/y" and "b/z" lead to two folder syncs, not three.
      folders[folderOf(job.path)].push_back(job.path);
    }
    for (const auto& [folder, paths] : folders) {
      int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int synced = fd < 0 ? -1 : sync(fd);
      int err = errno;
      if (fd >= 0) ::close(fd);
      // An unsupported sync is excused only when the folder did open; a failed open counts against
      // each file in it. The try_emplace below keeps a file's own error over the folder's.
      if (synced == 0 || (fd >= 0 && folderSyncUnsupported(err))) continue;
      for (const std::string& path : paths)
        failed.try_emplace(path, "cannot sync the folder " + folder + ": " + std::strerror(err));
    }
    return failed;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::map<std::string, std::string> failures_;
  FileSync::SyncFunction sync_ = systemSync;
  std::thread thread_;
};

Writer& writer() {
  static Writer instance;
  return instance;
}

}  // namespace

void FileSync::queue(int fd, std::string path) { writer().queue(fd, std::move(path)); }
void FileSync::renamed(const std::string& from, const std::string& to) { writer().renamed(from, to); }
void FileSync::waitUntilIdle() { writer().waitUntilIdle(); }
void FileSync::stop() { writer().stop(); }
std::optional<std::string> FileSync::takeFailure(const std::string& path) { return writer().takeFailure(path); }
void FileSync::setSyncFunction(SyncFunction sync) { writer().setSyncFunction(std::move(sync)); }

}  // namespace engine
