/*
 * Opens one SQLite file, hands out connections to it and keeps checking that the path still names
 * that same file. openSqlite() makes the file if asked, takes its device and inode, and gives them
 * to SqliteDatabase, which compares them before and after it opens a connection and, from a thread
 * of its own, every 200 ms. A connection prepares each named statement once, keeps it until it
 * closes, and turns SQLite's result codes into Error kinds. It is opened without SQLite's own
 * mutex, so two threads must not use one at the same time.
 */
#include "server/db/sqlite_database.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <condition_variable>
#include <map>
#include <thread>

namespace db {
namespace {

// How often a running server looks whether its file is still at its path.
constexpr std::chrono::milliseconds WATCH_EVERY{200};

// 1 MiB of free disk. For the file size limit the margin is a sixteenth of it, 64 KiB.
constexpr off_t ROOM_NEEDED = 1 << 20;

// Whether the database at `path` has run out of room: one of its files at
// the file size limit (which SQLite reports as a mere I/O error), or less
// than ROOM_NEEDED left on its disk.
bool outOfRoom(const std::string& path) {
  // Under a limit of 10 MiB (10485760 bytes) a file counts as full from 10420224 bytes on. A side
  // file that does not exist is passed over.
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
      struct stat info {};
      if (::stat((path + suffix).c_str(), &info) == 0 &&
          static_cast<rlim_t>(info.st_size) + ROOM_NEEDED / 16 >= limit.rlim_cur)
        return true;
    }
  }
  std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/') + 1);
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 &&
         static_cast<off_t>(disk.f_bavail) * static_cast<off_t>(disk.f_frsize) < ROOM_NEEDED;
}

// `rc` is an extended result code.
Error::Kind kindOf(int rc, const std::string& path) {
  // The low byte is the general code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
  // SQLITE_CONSTRAINT. Unique is tested on the full code, since a broken foreign key shares that
  // 19 and must end as Other.
  int primary = rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Error::Kind::Transient;
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) return Error::Kind::Unique;
  if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && outOfRoom(path))) return Error::Kind::Full;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Error::Kind::Corrupt;
  if (primary == SQLITE_CANTOPEN) return Error::Kind::Gone;
  return Error::Kind::Other;
}

// Must run before the handle is closed, as the text comes from it. The handle is null when SQLite
// could not allocate one; then the general text for the code is used.
Error failure(sqlite3* handle, int rc, std::string_view what, const std::string& path) {
  std::string message = "sqlite: " + std::string(what) + ": ";
  message += handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
  return Error(kindOf(rc, path), message);
}

// Which file a path names: device and inode.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

// A prepared statement with the position of each of its $n parameters.
struct Prepared {
  sqlite3_stmt* statement = nullptr;
  std::vector<int> slots;  // slots[k]: the 0-based index into Params bound at position k + 1
};

class SqliteConnection final : public Connection {
 public:
  // Makes the file only with `create`: a file deleted under a running
  // server must not come back empty.
  SqliteConnection(const std::string& path, bool create) : path_(path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    // SQLite can hand back a handle even when opening fails. The error is read from it first, and
    // it is closed here because the destructor does not run when a constructor throws.
    int rc = sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr);
    if (rc != SQLITE_OK) {
      Error error = failure(handle_, rc, "cannot open " + path, path_);
      sqlite3_close(handle_);
      handle_ = nullptr;
      throw error;
    }
    sqlite3_busy_timeout(handle_, static_cast<int>(WAIT_LIMIT.count()));
    // foreign_keys and synchronous belong to the connection, not to the file, so each new
    // connection has to set them.
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  }
  // Statements go first: sqlite3_close refuses a handle that still has some.
  ~SqliteConnection() override {
    for (auto& [name, prepared] : prepared_) sqlite3_finalize(prepared.statement);
    sqlite3_close(handle_);
  }

  Rows query(const Sql& sql, const Params& params) override {
    sqlite3_stmt* statement = bind(sql, params);
    Rows rows;
    for (;;) {
      int rc = sqlite3_step(statement);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) fail(statement, sql);
      rows.push_back(readRow(statement));
    }
    // A cached statement must be reset before it can be bound again, and until then it can keep
    // its read of the database open.
    sqlite3_reset(statement);
    return rows;
  }

  int64_t execute(const Sql& sql, const Params& params) override {
    sqlite3_stmt* statement = bind(sql, params);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(statement, sql);
    sqlite3_reset(statement);
    return sqlite3_changes64(handle_);
  }

  void script(std::string_view text) override {
    std::string copy(text);
    char* message = nullptr;
    int rc = sqlite3_exec(handle_, copy.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      std::string what = message ? message : sqlite3_errstr(rc);
      sqlite3_free(message);
      throw Error(kindOf(sqlite3_extended_errcode(handle_), path_), "sqlite: " + what);
    }
  }

  void waitAtMost(std::chrono::milliseconds limit) override {
    sqlite3_busy_timeout(handle_, static_cast<int>(limit.count()));
  }

 private:
  // sqlite3_step reports just the general code here, so the extended one is fetched from the
  // handle; without it a duplicate key would come out as Other. The reset leaves the cached
  // statement fit for its next use.
  [[noreturn]] void fail(sqlite3_stmt* statement, const Sql& sql) {
    Error error = failure(handle_, sqlite3_extended_errcode(handle_), sql.name, path_);
    sqlite3_reset(statement);
    throw error;
  }

  // SQLite copies the texts (SQLITE_TRANSIENT), so params need not outlive this call.
  sqlite3_stmt* bind(const Sql& sql, const Params& params) {
    Prepared& prepared = prepare(sql);
    sqlite3_stmt* statement = prepared.statement;
    sqlite3_clear_bindings(statement);
    // SQLite numbers parameters by first appearance, not by the digits after the $. In a statement
    // that names $2 and then $1, slots is {1, 0}: position 1 takes params[1] and position 2 takes
    // params[0].
    for (size_t k = 0; k < prepared.slots.size(); ++k) {
      size_t index = static_cast<size_t>(prepared.slots[k]);
      if (index >= params.size()) throw Error(Error::Kind::Other, std::string(sql.name) + ": missing parameter");
      int position = static_cast<int>(k + 1);
      const Value& value = params[index];
      int rc = SQLITE_OK;
      if (auto* number = std::get_if<int64_t>(&value)) rc = sqlite3_bind_int64(statement, position, *number);
      else if (auto* text = std::get_if<std::string>(&value))
        rc = sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      else rc = sqlite3_bind_null(statement, position);
      if (rc != SQLITE_OK) throw failure(handle_, rc, sql.name, path_);
    }
    return statement;
  }

  // The name alone is the key: two Sql values sharing a name would both run the text prepared
  // first. The returned reference stays valid as more are added, since a std::map does not move
  // its entries.
  Prepared& prepare(const Sql& sql) {
    auto it = prepared_.find(sql.name);
    if (it != prepared_.end()) return it->second;
    Prepared prepared;
    int rc = sqlite3_prepare_v3(handle_, sql.text.data(), static_cast<int>(sql.text.size()),
                                SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr);
    if (rc != SQLITE_OK) throw failure(handle_, rc, sql.name, path_);
    int count = sqlite3_bind_parameter_count(prepared.statement);
    for (int position = 1; position <= count; ++position) {
      const char* name = sqlite3_bind_parameter_name(prepared.statement, position);
      // "$3" is the third parameter, wherever it appears.
      int number = name && name[0] == '$' ? std::atoi(name + 1) : 0;
      if (number < 1) {
        sqlite3_finalize(prepared.statement);
        throw Error(Error::Kind::Other, std::string(sql.name) + ": parameters must be written $1, $2, ...");
      }
      prepared.slots.push_back(number - 1);
    }
    return prepared_.emplace(std::string(sql.name), prepared).first->second;
  }

  static Row readRow(sqlite3_stmt* statement) {
    int columns = sqlite3_column_count(statement);
    std::vector<Value> cells;
    cells.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, c)));
          break;
        case SQLITE_NULL:
          cells.emplace_back(nullptr);
          break;
        default: {
          // The text is fetched before its length, as fetching may convert the value, and
          // sqlite3_column_bytes then gives the converted length.
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          cells.emplace_back(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
        }
      }
    }
    return Row(std::move(cells));
  }

  std::string path_;
  sqlite3* handle_ = nullptr;
  std::map<std::string, Prepared, std::less<>> prepared_;
};

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(std::string path, size_t poolSize, FileIdentity identity)
      : Database(poolSize), path_(std::move(path)), identity_(identity), watcher_([this] { watch(); }) {}
  ~SqliteDatabase() override {
    {
      // Set under the mutex, or the watcher could test stopping_, miss the wake-up and sleep on
      // for another round.
      std::lock_guard lock(watchMutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
  }

  std::string_view dialect() const override { return "sqlite"; }
  std::string_view identityColumn() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }

 protected:
  // A new connection must open the very file the server started on, not
  // one put in its place.
  std::unique_ptr<Connection> connect() override {
    checkStillThere();
    auto connection = std::make_unique<SqliteConnection>(path_, false);
    // The file could be swapped between the first check and the open, so the path is checked
    // again; if that throws, the new connection is closed.
    checkStillThere();
    return connection;
  }
  std::string_view beginText(Access access) const override {
    return access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN";
  }
  // BEGIN IMMEDIATE already holds the file's only write lock.
  void lockForMigration(Connection&) override {}
  std::timed_mutex* writerLock() override { return &writers_; }
  bool roomLeft() override { return !outOfRoom(path_); }
  void checkStillThere() override {
    std::optional<FileIdentity> now = identityOf(path_);
    // A path that cannot be looked up gives nullopt, which does not equal any identity, so it
    // throws as deleted.
    if (now == identity_) return;
    throw Error(Error::Kind::Gone,
                "sqlite: " + path_ + (now ? " was replaced by another file" : " was deleted") + " under the server");
  }

 private:
  // Notices a deleted or replaced file even while no request comes.
  void watch() {
    std::unique_lock lock(watchMutex_);
    while (!wake_.wait_for(lock, WATCH_EVERY, [&] { return stopping_; })) {
      try {
        checkStillThere();
      } catch (const Error& e) {
        noteTrouble(e);
        return;
      }
    }
  }

  std::string path_;
  FileIdentity identity_;
  std::timed_mutex writers_;
  std::mutex watchMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // Declared last, so that the path, identity, mutex and flag it reads are built before the thread
  // starts.
  std::thread watcher_;
};

}  // namespace

std::unique_ptr<Database> openSqlite(const std::string& path, size_t poolSize, bool create) {
  if (path.empty()) throw Error(Error::Kind::Other, "sqlite: no file name given (sqlite:FILE)");
  if (!identityOf(path)) {
    if (!create)
      throw Error(Error::Kind::Gone, "sqlite: there is no database at " + path +
                                         " (start with --create-db to make a new one)");
    SqliteConnection made(path, true);
  }
  // Taken after the file was made, since a new file has no inode before that.
  std::optional<FileIdentity> identity = identityOf(path);
  if (!identity) throw Error(Error::Kind::Gone, "sqlite: " + path + " vanished as it was opened");
  return std::make_unique<SqliteDatabase>(path, poolSize, *identity);
}

}  // namespace db
