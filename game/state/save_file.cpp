/*
 * Moves record files between disk and memory while keeping older generations recoverable. Loading
 * goes through readExisting, then either marks the file as reading well, notes that its original
 * must be kept, or sets it aside and restores the previous generation. Saving goes through
 * saveBytes, which queues saves whose sync failed, retries what is pending and then writes the new
 * bytes. Both sides share the SaveQueue in RunState::values: what a load notes about a path
 * decides what the next write keeps first.
 */
#include "game/state/save_file.h"

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/state/run_values.h"

namespace {

SaveQueue& state() { return RunState::values.saves; }

// A save whose sync to the disk failed may not survive a power cut: write it again.
void takeFailedSyncs(SaveQueue& s) {
  for (const auto& [path, bytes] : s.written) {
    auto failure = engine::FileSync::takeFailure(path);
    if (!failure) continue;
    engine::log::error("save file " + path + " may not have reached the disk (" + *failure + "); writing it again");
    // An entry already pending comes from a later save that failed, so its bytes are newer than
    // these; try_emplace leaves it in place.
    s.pending.try_emplace(path, bytes);
  }
}

// The order matters: the copies are made while the old file still stands, and the queue's records
// change only after the new file is written. A path's first save has nothing to keep; its second
// keeps the first as the previous generation.
bool write(SaveQueue& s, const std::string& path, const std::string& bytes) {
  if (s.keepBeforeOverwrite.count(path)) {
    std::string kept = engine::Files::copyAside(path);
    // An empty name with the file still there means the copy failed, so the save is refused rather
    // than destroy the original. With no file there is nothing to lose and the save goes on.
    if (kept.empty() && engine::Files::exists(path)) {
      engine::log::error("cannot save " + path + ": its original, read with mended members, could not be kept aside");
      return false;
    }
    if (!kept.empty()) engine::log::error("save file " + path + ": the original, read with mended members, is kept as " + kept);
    // Dropped once the copy exists, even if the write below fails, so a retry does not make a
    // second copy.
    s.keepBeforeOverwrite.erase(path);
  }
  // The generation this save replaces stays readable as the previous one.
  if (s.readsWell.count(path) && engine::Files::exists(path)) {
    // Failing to keep the previous generation is only logged; the new save matters more and still
    // goes ahead.
    if (engine::FileResult kept = engine::Files::keepAs(path, SaveFile::previousOf(path)); !kept)
      engine::log::error("save file " + path + ": its previous generation could not be kept (" + kept.error + ")");
  }
  engine::FileResult result = engine::Files::writeAtomic(path, bytes);
  if (!result) {
    engine::log::error("cannot save " + path + ": " + result.error + "; it is tried again at the next save");
    return false;
  }
  // Kept so that takeFailedSyncs can queue the same bytes again if the disk sync later fails.
  s.written[path] = bytes;
  s.readsWell.insert(path);
  return true;
}

void retryPending(SaveQueue& s) {
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    if (write(s, it->first, it->second)) {
      engine::log::info("saved " + it->first + " after an earlier failure");
      // erase returns the next entry, so the walk goes on validly; write does not touch pending
      // itself.
      it = s.pending.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

std::string SaveFile::pathOf(std::string_view fileName) {
  std::string path = engine::Files::dataDir();
  path += fileName;
  return path;
}

std::optional<std::string> SaveFile::readExisting(const std::string& path, Status& status) {
  // Stays Missing even when bytes are returned, so the status has meaning only when the result is
  // empty.
  status = Status::Missing;
  if (!engine::Files::exists(path)) return std::nullopt;
  std::string error;
  auto bytes = engine::Files::readAll(path, &error, engine::Files::MAX_SAVE_BYTES);
  if (!bytes) {
    setAside(path, "cannot be read (" + error + ")");
    status = Status::SetAside;
  }
  return bytes;
}

void SaveFile::setAside(const std::string& path, const std::string& reason) {
  // Both notes describe the file now being moved away. A leftover readsWell entry would let the
  // next save put an unreadable file over the good previous generation.
  state().keepBeforeOverwrite.erase(path);
  state().readsWell.erase(path);
  std::string moved = engine::Files::moveAside(path);
  if (moved.empty()) {
    engine::log::error("save file " + path + " is unusable: " + reason + "; it could not be moved aside either");
    return;
  }
  engine::log::error("save file " + path + " is unusable: " + reason + "; kept as " + moved +
                     ", starting from a fresh record");
}

void SaveFile::readWell(const std::string& path) {
  if (!RunState::values.dryRun) state().readsWell.insert(path);
}

// load calls this before accept, so the path is marked as reading well after the restored bytes
// are written. It uses writeAtomic directly, leaving the previous generation untouched. If writing
// fails, the caller still gets the record from memory.
void SaveFile::restoreFrom(const std::string& previous, const std::string& path, const std::string& bytes) {
  engine::log::error("save file " + path + " was unusable or gone; restored from " + previous);
  if (RunState::values.dryRun) return;
  // The file holds the restored generation again, so the next save keeps it as the previous one.
  if (engine::FileResult written = engine::Files::writeAtomic(path, bytes); !written)
    engine::log::error("cannot write " + path + " from " + previous + ": " + written.error);
}

void SaveFile::keepOriginal(const std::string& path, const std::vector<std::string>& problems) {
  std::string list;
  for (const std::string& problem : problems) list += (list.empty() ? "" : "; ") + problem;
  engine::log::error("save file " + path + " was read with mended members (" + list +
                     "); the original is kept aside before the file is next saved");
  state().keepBeforeOverwrite.insert(path);
}

bool SaveFile::saveBytes(const std::string& path, std::string bytes) {
  // A test run's store: the record stays in memory, the player's files as they were.
  if (RunState::values.dryRun) return true;
  SaveQueue& s = state();
  // Must come before the erase below: it may queue older bytes for this same path, which the erase
  // then drops. Otherwise retryPending would write them out just before the new ones.
  takeFailedSyncs(s);
  s.pending.erase(path);  // this save supersedes an older one waiting for another try
  retryPending(s);
  if (write(s, path, bytes)) return true;
  // The result tells only about this path; other saves may still be pending after a true.
  s.pending[path] = std::move(bytes);
  return false;
}

std::vector<std::string> SaveFile::pendingSaves() {
  std::vector<std::string> paths;
  for (const auto& entry : state().pending) paths.push_back(entry.first);
  return paths;
}

