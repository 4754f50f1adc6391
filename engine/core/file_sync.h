#pragma once
// The sync writer: one thread that makes written files durable, so the main
// thread never waits for the disk. Files::writeAtomic hands it every file it
// has just renamed into place; the thread fsyncs the files in the order they
// came, then their folders (which makes the renames durable). A file that is
// replaced again before its turn is synced in its newest form only, in the
// older one's place in the queue (the older file no longer has a name).
//
// A power cut can lose the last moments' saves, never tear one: the renamed
// file is whole, and its data reaches the disk before anything saved later.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class FileSync {
 public:
  // Takes ownership of `fd`, the open file that is now named `path`.
  static void queue(int fd, std::string path);
  // Blocks until every queued sync is done.
  static void waitUntilIdle();
  // Waits, then ends the thread; a later queue starts it again. Also runs at
  // process exit, so no queued sync is dropped and no thread is left running.
  static void stop();
  // The file waiting to be synced as `from` now has the name `to` (a second
  // name given before `from` is replaced), so it is synced under that name;
  // what waited under `to` was replaced and is dropped.
  static void renamed(const std::string& from, const std::string& to);
  // Why the last sync of `path` failed, reported once; nullopt when it did not fail.
  static std::optional<std::string> takeFailure(const std::string& path);

  // Syncs one open file or folder (::fsync by default); a benchmark or test
  // may slow it down or make it fail. An empty function restores the system's.
  using SyncFunction = std::function<int(int fd)>;
  static void setSyncFunction(SyncFunction sync);
};

}  // namespace engine
