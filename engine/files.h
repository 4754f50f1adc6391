#pragma once
// The persistent data folder and safe file I/O. Every write is atomic: the
// bytes go to a temporary file in the same folder, are flushed and fsynced,
// then renamed over the target, so a crash or a full disk never truncates the
// only copy of a save.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok = false;
  std::string error;  // empty when ok
  explicit operator bool() const { return ok; }
};

class Files {
 public:
  // The persistent data folder: --data-dir, else $XDG_DATA_HOME/patience-garden,
  // else ~/.local/share/patience-garden. Created (with its parents) on first use.
  static const std::string& dataDir();
  static void setDataDir(const std::string& dir);
  // `name` inside the data folder.
  static std::string dataPath(std::string_view name);

  static bool exists(const std::string& path);
  static std::optional<std::string> readAll(const std::string& path, std::string* error = nullptr);
  // Temp file "<path>.tmp-<pid>-<n>" in the same folder, written whole, fsynced,
  // closed, renamed over `path`, folder fsynced. On any failure the temp file is
  // removed, the old file is left as it was and the error names the step.
  static FileResult writeAtomic(const std::string& path, std::string_view bytes);
  // Renames a file that cannot be used to "<path>.broken-<YYYYmmdd-HHMMSS>"
  // (with -2, -3, ... when that name exists) and returns the new path, or "" on failure.
  static std::string moveAside(const std::string& path);
  static bool makeDirs(const std::string& dir);
};

}  // namespace engine
