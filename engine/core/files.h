#pragma once
// The persistent data folder and safe file I/O. Every write is atomic: the
// bytes go to a temporary file in the same folder and are renamed over the
// target at once, so a process killed at any moment leaves the old or the new
// file, never a torn one. The fsync of file and folder runs on the sync
// writer thread (file_sync.h), in the order of the writes, so the caller
// never waits for a slow disk.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

struct FileResult {
  bool ok = false;
  std::string error;  // empty when ok
  explicit operator bool() const { return ok; }
};

class Files {
 public:
  // No save or preference file of ours comes near this; a bigger one is not
  // read into memory at all.
  static constexpr size_t MAX_SAVE_BYTES = size_t{16} << 20;

  // The persistent data folder: --data-dir, else $XDG_DATA_HOME/patience-garden,
  // else ~/.local/share/patience-garden. Created (with its parents) on first
  // use, which also clears the temporary files that killed writes left there.
  static const std::string& dataDir();
  static void setDataDir(const std::string& dir);
  // `name` inside the data folder.
  static std::string dataPath(std::string_view name);

  static bool exists(const std::string& path);
  // The whole file. Only regular files are read (a pipe or device is refused
  // without blocking), and one larger than `maxBytes` is refused unread.
  static std::optional<std::string> readAll(const std::string& path, std::string* error = nullptr,
                                            size_t maxBytes = static_cast<size_t>(-1));
  // Writes a temporary file "<path>.tmp-<16 random hex digits>" (readable by
  // its owner only, mode 0600, as the file then is) in the same
  // folder (another name when that one exists), renames it over `path` and
  // queues its fsync and the folder's. On any failure the temporary file is
  // removed, the old file is left as it was and the error names the step.
  static FileResult writeAtomic(const std::string& path, std::string_view bytes);
  // Renames a file that cannot be used to "<path>.broken-<YYYYmmdd-HHMMSS>"
  // (with -2, -3, ... when that name exists) and returns the new path, or "" on failure.
  static std::string moveAside(const std::string& path);
  // Gives the file a second name of the same form (a hard link, or a copy
  // where links are not supported), so its bytes outlive the next write of
  // `path`; the new path, or "" on failure.
  static std::string copyAside(const std::string& path);
  // Gives the file `path` the name `copy` as well, replacing what `copy` was:
  // a hard link made under a temporary name and renamed over `copy` (a copy
  // of the bytes where links are not supported), so a process killed at any
  // moment leaves the old or the new `copy`. A sync `path` still waits for
  // now makes `copy` durable.
  static FileResult keepAs(const std::string& path, const std::string& copy);
  // Removes the temporary files of interrupted writes ("*.tmp-..." regular
  // files) from `folder`; returns how many.
  static int removeTemporaries(const std::string& folder);
  static bool makeDirs(const std::string& dir);

  // The open(2) the file routines call; tests replace it to simulate
  // interrupted calls. An empty function restores the system's.
  using OpenFunction = std::function<int(const char* path, int flags, mode_t mode)>;
  static void setOpenFunction(OpenFunction open);
};

}  // namespace engine
