/*
 * Locates and creates the data folder, and reads, replaces and sets aside files through POSIX
 * calls. The folder's path and whether it has been made sit in one process-wide state:
 * setDataDir() resets it, and the next dataDir() fills in a default if needed and makes the
 * folder. writeAtomic() and moveAside() both end in a rename followed by a sync of the parent
 * folder. Failures come back as return values, with the reason in an error string or the log.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* APP_FOLDER = "patience-garden";

// An empty dir means the default is still to be chosen. created stays false after a failed
// attempt, so the next dataDir() tries again.
struct DataDirState {
  std::string dir;
  bool created = false;
};

DataDirState& dataDirState() {
  static DataDirState state;
  return state;
}

std::string homeDir() {
  // An empty HOME counts as unset; the user database comes next, then the working folder.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The call also returns 0 when the user has no entry, hence the check of found. pw_dir points
  // into buffer, so it is returned as a copy.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return ".";
}

std::string defaultDataDir() {
  // XDG asks to ignore a relative $XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/" + APP_FOLDER;
  return homeDir() + "/.local/share/" + APP_FOLDER;
}

std::string parentFolder(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  // A bare "save.json" has no parent part, and an empty path could not be opened for syncing.
  return parent.empty() ? "." : parent;
}

std::string describe(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

bool writeFully(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // write() may take only part of the bytes, so the loop moves on by what it took; an
    // interrupted call is simply repeated.
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename durable: the new directory entry reaches the disk.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    log::warning(describe("cannot open folder to sync", folder, errno));
    return;
  }
  // Some file systems cannot sync a folder (EINVAL); the rename itself stands.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
    log::warning(describe("cannot sync folder", folder, errno));
  ::close(fd);
}

// rename() that refuses to replace an existing file (errno EEXIST).
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: check, then rename (the data folder is ours alone).
  struct stat st {};
  // lstat() does not follow links, so even a link to nothing counts as a taken name.
  if (::lstat(to.c_str(), &st) == 0) {
    // moveAside() reads errno to tell a taken name from a real failure, so both ways of renaming
    // must report it alike.
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

const std::string& Files::dataDir() {
  DataDirState& state = dataDirState();
  if (state.dir.empty()) state.dir = defaultDataDir();
  if (!state.created) {
    state.created = makeDirs(state.dir);
    if (!state.created) log::errorOnce("files.dataDir:" + state.dir, "cannot create the data folder " + state.dir);
  }
  // This refers to the shared state: a later setDataDir() changes the string a caller still holds.
  return state.dir;
}

// An empty dir brings the default back. Trailing slashes are cut because dataPath() adds its own:
// "/tmp/x/" becomes "/tmp/x", while "/" stays.
void Files::setDataDir(const std::string& dir) {
  DataDirState& state = dataDirState();
  std::error_code ec;
  // Absolute, so that a later change of the working folder cannot move the saves.
  state.dir = dir.empty() ? std::string() : std::filesystem::absolute(dir, ec).lexically_normal().string();
  if (ec) state.dir = dir;
  while (state.dir.size() > 1 && state.dir.back() == '/') state.dir.pop_back();
  state.created = false;
}

std::string Files::dataPath(std::string_view name) {
  std::string path = dataDir();
  path += '/';
  path += name;
  return path;
}

bool Files::exists(const std::string& path) {
  struct stat st {};
  // Folders count too, and a link to nothing reads as absent.
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> Files::readAll(const std::string& path, std::string* error) {
  auto fail = [&](const char* what, int err) -> std::optional<std::string> {
    if (error) *error = describe(what, path, err);
    return std::nullopt;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot open", errno);
  struct stat st {};
  // Opening a folder for reading succeeds, so it has to be caught here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail("cannot read", EISDIR);
  }
  std::string bytes;
  // The size is only a hint to save reallocations; the loop reads to the end even if the file
  // reports 0 or grows.
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close() may overwrite errno.
      int err = errno;
      ::close(fd);
      return fail("cannot read", err);
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

FileResult Files::writeAtomic(const std::string& path, std::string_view bytes) {
  static std::atomic<uint64_t> counter{0};
  if (path.empty()) return {false, "cannot write a file with an empty name"};
  // The process id separates processes and the counter separates calls within one, so two writers
  // of the same path do not share a temp file.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  const std::string context = "writing " + path + ": ";

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {false, context + describe("cannot create", temp, errno)};
  auto fail = [&](const char* what) {
    int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return FileResult{false, context + describe(what, temp, err)};
  };
  if (!writeFully(fd, bytes)) return fail("cannot write");
  // Must come before the rename, or a crash could leave the target's name on data that never
  // reached the disk.
  if (::fsync(fd) != 0) return fail("cannot sync");
  int closed = ::close(fd);
  // Tells fail() that the descriptor is gone, so it is not closed twice.
  fd = -1;
  // Some file systems report a failed write only on close.
  if (closed != 0) return fail("cannot close");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename over the target");
  // The new file is already in place, so a failed folder sync is logged and the write still counts
  // as done.
  syncFolder(parentFolder(path));
  return {true, ""};
}

std::string Files::moveAside(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".broken-" + stamp;
  // Bounded: a thousand broken copies within one second means something else is wrong.
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    if (renameNoReplace(path, target)) {
      syncFolder(parentFolder(path));
      return target;
    }
    // Only a taken name is worth another try with the next number.
    if (errno != EEXIST) {
      log::error(describe("cannot move aside", path, errno));
      return "";
    }
  }
  log::error("cannot move aside " + path + ": every name is taken");
  return "";
}

bool Files::makeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Asks for the end state, since create_directories() also returns false when the folder already
  // existed.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
