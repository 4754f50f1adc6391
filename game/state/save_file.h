#pragma once
// Loading and saving one record file of the persistent data folder, safely:
// a save writes a temporary file, fsyncs and renames it over the old one, so
// a crash or a full disk never truncates the only copy; a file that exists
// but cannot be read (or holds another record) is moved aside under a
// timestamped name, never overwritten, and the caller starts fresh.
#include <optional>
#include <string>
#include <string_view>

#include "game/state/nrbf_serializer.h"

class SaveFile {
 public:
  enum class Status { Loaded, Missing, SetAside };

  template <class T>
  struct Result {
    std::optional<T> record;
    Status status = Status::Missing;
  };

  // The data folder followed by `fileName` (which starts with "/").
  static std::string pathOf(std::string_view fileName);

  template <class T>
  static Result<T> load(std::string_view fileName) {
    std::string path = pathOf(fileName);
    Status status = Status::Missing;
    auto bytes = readExisting(path, status);
    if (!bytes) return {std::nullopt, status};
    auto decoded = nrbf::deserialize<T>(*bytes);
    if (!decoded.value) {
      setAside(path, decoded.error);
      return {std::nullopt, Status::SetAside};
    }
    reportProblems(path, decoded.problems);
    return {std::move(decoded.value), Status::Loaded};
  }

  template <class T>
  static bool save(std::string_view fileName, const T& record) {
    return writeBytes(pathOf(fileName), nrbf::serialize(record));
  }

 private:
  // The file's bytes; empty when it does not exist (`status` Missing) or could
  // not be read (then it is set aside and `status` is SetAside).
  static std::optional<std::string> readExisting(const std::string& path, Status& status);
  static void setAside(const std::string& path, const std::string& reason);
  static void reportProblems(const std::string& path, const std::vector<std::string>& problems);
  static bool writeBytes(const std::string& path, const std::string& bytes);
};
