#pragma once
// Loading and saving one record file of the persistent data folder, safely.
// A save writes a temporary file and renames it over the old one at once (the
// disk sync follows on the writer thread), so a killed process leaves the old
// or the new file. A save that fails is tried again at the next save of any
// record, so the change is not forgotten. A file that exists but cannot be
// read, holds another record, is no regular file or is absurdly large is moved
// aside under a timestamped name; one that reads with some members mended is
// copied aside before the first save replaces it.
//
// Each save first keeps the file it replaces, when that one read well, as
// "<name>.prev" (the previous generation, synced like the file). A file that
// is unusable or gone is read from its previous generation instead; only when
// no generation reads does the caller start fresh.
// In a test run (RunValues::dryRun) a save succeeds without touching the disk.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/nrbf_serializer.h"

class SaveFile {
 public:
  enum class Status {
    Loaded,    // every member read as stored
    Repaired,  // read, with the members named in the log mended; the original is kept aside
    Missing,   // no file
    SetAside,  // unusable, moved aside, and no previous generation read either
    Restored,  // unusable (moved aside) or gone: the previous generation was read
  };

  template <class T>
  struct Result {
    std::optional<T> record;
    Status status = Status::Missing;
  };

  // Brings a loaded record's values into range; one note per changed member.
  template <class T>
  using Repair = std::vector<std::string> (*)(T&);

  // The data folder followed by `fileName` (which starts with "/").
  static std::string pathOf(std::string_view fileName);
  // The previous generation of the file at `path`.
  static std::string previousOf(const std::string& path) { return path + ".prev"; }

  template <class T>
  static Result<T> load(std::string_view fileName, Repair<T> repair = nullptr) {
    const std::string path = pathOf(fileName);
    Status status = Status::Missing;
    if (auto bytes = readExisting(path, status)) {
      auto decoded = nrbf::deserialize<T>(*bytes);
      if (decoded.value) return accept(path, std::move(decoded), repair);
      setAside(path, decoded.error);
      status = Status::SetAside;
    }
    const std::string previous = previousOf(path);
    Status previousStatus = Status::Missing;
    auto bytes = readExisting(previous, previousStatus);
    auto decoded = bytes ? nrbf::deserialize<T>(*bytes) : nrbf::Decoded<T>{};
    if (!decoded.value) {
      if (bytes) setAside(previous, decoded.error);
      return {std::nullopt, status};
    }
    restoreFrom(previous, path, *bytes);
    Result<T> restored = accept(path, std::move(decoded), repair);
    restored.status = Status::Restored;
    return restored;
  }

  // False (with an error line) when the file could not be written; the bytes
  // are then written again at the next save of any record.
  template <class T>
  static bool save(std::string_view fileName, const T& record) {
    return saveBytes(pathOf(fileName), nrbf::serialize(record));
  }

  // The paths whose save is waiting for another try.
  static std::vector<std::string> pendingSaves();

 private:
  // A record read from `path`: its mended members noted, the file known to read well.
  template <class T>
  static Result<T> accept(const std::string& path, nrbf::Decoded<T> decoded, Repair<T> repair) {
    std::vector<std::string> problems = std::move(decoded.problems);
    if (repair) {
      for (std::string& note : repair(*decoded.value)) problems.push_back(std::move(note));
    }
    readWell(path);
    if (problems.empty()) return {std::move(decoded.value), Status::Loaded};
    keepOriginal(path, problems);
    return {std::move(decoded.value), Status::Repaired};
  }
  // The file at `path` holds a generation that reads: the next save keeps it as the previous one.
  static void readWell(const std::string& path);
  // The previous generation's bytes become the file again (logged).
  static void restoreFrom(const std::string& previous, const std::string& path, const std::string& bytes);
  // The file's bytes; empty when it does not exist (`status` Missing) or could
  // not be read (then it is set aside and `status` is SetAside).
  static std::optional<std::string> readExisting(const std::string& path, Status& status);
  static void setAside(const std::string& path, const std::string& reason);
  // Logs the mended members; the file is copied aside before it is first overwritten.
  static void keepOriginal(const std::string& path, const std::vector<std::string>& problems);
  static bool saveBytes(const std::string& path, std::string bytes);
};
