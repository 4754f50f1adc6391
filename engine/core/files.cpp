#include "engine/core/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/file_sync.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* APP_FOLDER = "patience-garden";
constexpr const char* TEMP_MARK = ".tmp-";
// Enough fresh names that only a folder full of our own temporaries runs out.
constexpr int TEMP_NAME_TRIES = 100;

Files::OpenFunction& openFunction() {
  static Files::OpenFunction open;
  return open;
}

// open(2), again when a signal interrupted it.
int openFile(const std::string& path, int flags, mode_t mode = 0) {
  for (;;) {
    const Files::OpenFunction& replaced = openFunction();
    int fd = replaced ? replaced(path.c_str(), flags, mode) : ::open(path.c_str(), flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// 16 hex digits that no other process (even one with our pid) is likely to pick.
std::string randomSuffix() {
  static std::atomic<uint64_t> counter{0};
  uint64_t value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
    value = static_cast<uint64_t>(std::time(nullptr)) * 0x9E3779B97F4A7C15ull ^
            (static_cast<uint64_t>(::getpid()) << 32) ^ ++counter;
  }
  static const char* digits = "0123456789abcdef";
  std::string out(16, '0');
  for (char& c : out) {
    c = digits[value & 15];
    value >>= 4;
  }
  return out;
}

// "<name>.tmp-<hex>" as written now, or "<name>.tmp-<pid>-<n>" as earlier builds wrote.
bool isTemporaryName(const std::string& name) {
  size_t mark = name.rfind(TEMP_MARK);
  if (mark == std::string::npos || mark == 0) return false;
  std::string_view rest = std::string_view(name).substr(mark + std::strlen(TEMP_MARK));
  if (rest.empty()) return false;
  for (char c : rest) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (!hex && c != '-') return false;
  }
  return true;
}

struct DataDirState {
  std::string dir;
  bool created = false;
};

DataDirState& dataDirState() {
  static DataDirState state;
  return state;
}

std::string homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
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
  return parent.empty() ? "." : parent;
}

std::string describe(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

bool writeFully(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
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

// Makes a rename durable at once: the new directory entry reaches the disk.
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
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Finds the first free "<path>.broken-<stamp>[-n]" for `place`, which gives
// the bytes that name and fails with errno EEXIST when it is taken.
std::string placeAside(const std::string& path, const char* what,
                       const std::function<bool(const std::string&)>& place) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".broken-" + stamp;
  // Bounded: a thousand broken copies within one second means something else is wrong.
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    if (place(target)) {
      syncFolder(parentFolder(path));
      return target;
    }
    if (errno != EEXIST) {
      log::error(describe(what, path, errno));
      return "";
    }
  }
  log::error(std::string(what) + " " + path + ": every name is taken");
  return "";
}

// A new temporary file next to `path`: its name and open descriptor.
std::optional<std::pair<std::string, int>> createTemporary(const std::string& path, std::string& error) {
  for (int attempt = 0; attempt < TEMP_NAME_TRIES; ++attempt) {
    std::string temp = path + TEMP_MARK + randomSuffix();
    // The player's own: the saves and preferences hold the team login identity.
    int fd = openFile(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return std::make_pair(std::move(temp), fd);
    if (errno != EEXIST) {
      error = describe("cannot create", temp, errno);
      return std::nullopt;
    }
  }
  error = "cannot create a temporary file for " + path + ": every name tried is taken";
  return std::nullopt;
}

}  // namespace

const std::string& Files::dataDir() {
  DataDirState& state = dataDirState();
  if (state.dir.empty()) state.dir = defaultDataDir();
  if (!state.created) {
    state.created = makeDirs(state.dir);
    if (!state.created) log::errorOnce("files.dataDir:" + state.dir, "cannot create the data folder " + state.dir);
    if (state.created && removeTemporaries(state.dir) > 0)
      log::info("removed the temporary files of interrupted saves from " + state.dir);
  }
  return state.dir;
}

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
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> Files::readAll(const std::string& path, std::string* error, size_t maxBytes) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Non-blocking, so that a pipe at the path cannot stall the caller; regular files ignore it.
  int fd = openFile(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(describe("cannot open", path, errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return fail(describe("cannot read", path, err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(path + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " is not a regular file (a pipe or a device)"));
  }
  auto tooLarge = [&] {
    ::close(fd);
    return fail(path + " is larger than " + std::to_string(maxBytes) + " bytes; not read");
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
  std::string bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return fail(describe("cannot read", path, err));
    }
    if (static_cast<size_t>(n) > maxBytes - bytes.size()) return tooLarge();  // it grew while read
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

FileResult Files::writeAtomic(const std::string& path, std::string_view bytes) {
  if (path.empty()) return {false, "cannot write a file with an empty name"};
  const std::string context = "writing " + path + ": ";
  std::string error;
  auto created = createTemporary(path, error);
  if (!created) return {false, context + error};
  const std::string temp = std::move(created->first);
  const int fd = created->second;
  auto fail = [&](const char* what) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return FileResult{false, context + describe(what, temp, err)};
  };
  if (!writeFully(fd, bytes)) return fail("cannot write");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename over the target");
  FileSync::queue(fd, path);
  return {true, ""};
}

std::string Files::moveAside(const std::string& path) {
  return placeAside(path, "cannot move aside",
                    [&](const std::string& target) { return renameNoReplace(path, target); });
}

std::string Files::copyAside(const std::string& path) {
  return placeAside(path, "cannot copy aside", [&](const std::string& target) {
    if (::link(path.c_str(), target.c_str()) == 0) return true;
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) return false;
    // No hard links here (some card file systems): a durable copy of the bytes instead.
    std::string error;
    auto bytes = readAll(path, &error);
    auto created = bytes ? createTemporary(target, error) : std::nullopt;
    if (!created) {
      errno = EIO;
      return false;
    }
    auto [temp, fd] = std::move(*created);
    bool copied = writeFully(fd, *bytes) && ::fsync(fd) == 0;
    copied = ::close(fd) == 0 && copied && renameNoReplace(temp, target);
    int err = errno;
    if (!copied) ::unlink(temp.c_str());
    errno = err;
    return copied;
  });
}

FileResult Files::keepAs(const std::string& path, const std::string& copy) {
  const std::string context = "keeping " + path + " as " + copy + ": ";
  // Already the same file (a write that was to replace `path` never came): a
  // rename onto it would do nothing and leave the temporary name behind.
  struct stat from {}, to {};
  if (::stat(path.c_str(), &from) == 0 && ::stat(copy.c_str(), &to) == 0 && from.st_dev == to.st_dev &&
      from.st_ino == to.st_ino)
    return {true, ""};
  for (int attempt = 0; attempt < TEMP_NAME_TRIES; ++attempt) {
    const std::string temp = copy + TEMP_MARK + randomSuffix();
    if (::link(path.c_str(), temp.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP)
        return {false, context + describe("cannot link", temp, errno)};
      // No hard links here (some card file systems): the bytes, written the safe way.
      std::string error;
      auto bytes = readAll(path, &error);
      if (!bytes) return {false, context + error};
      return writeAtomic(copy, *bytes);
    }
    if (::rename(temp.c_str(), copy.c_str()) != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      return {false, context + describe("cannot rename", temp, err)};
    }
    FileSync::renamed(path, copy);
    return {true, ""};
  }
  return {false, context + "every temporary name tried is taken"};
}

int Files::removeTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (!isTemporaryName(name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (::unlink(entry.path().c_str()) == 0)
      ++removed;
    else
      log::warning(describe("cannot remove the temporary file", entry.path().string(), errno));
  }
  return removed;
}

void Files::setOpenFunction(OpenFunction open) { openFunction() = std::move(open); }

bool Files::makeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
