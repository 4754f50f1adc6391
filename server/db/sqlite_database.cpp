/*
 * Implements the database interface on SQLite: openSqlite makes a database object, and connect()
 * opens another connection to its file. A connection caches its prepared statements, so query and
 * execute both call bind, which finds or prepares the statement and fills its parameters. After
 * stepping, the statement is reset on success and on error alike, because the next call uses the
 * same object. SQLite failures become db::Error with a kind that callers can act on.
 */
#include "server/db/sqlite_database.h"

#include <sqlite3.h>

#include <map>

namespace db {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// `rc` is an extended result code.
Error::Kind kindOf(int rc) {
  // The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY.
  // Uniqueness needs the whole code, since the primary SQLITE_CONSTRAINT also covers foreign key
  // and NOT NULL failures.
  int primary = rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Error::Kind::Transient;
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) return Error::Kind::Unique;
  return Error::Kind::Other;
}

// The text comes from the handle's latest error, so this must run before another call on that
// handle. A null handle falls back to the generic text for rc.
Error failure(sqlite3* handle, int rc, std::string_view what) {
  std::string message = "sqlite: " + std::string(what) + ": ";
  message += handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
  return Error(kindOf(rc), message);
}

// A prepared statement with the position of each of its $n parameters.
struct Prepared {
  sqlite3_stmt* statement = nullptr;
  // SQLite numbers named parameters by first appearance: in "SET a = $2 WHERE id = $1", $2 is at
  // position 1 and $1 at position 2, so slots is {1, 0}. A repeated $n shares one position.
  std::vector<int> slots;  // slots[k]: the 0-based index into Params bound at position k + 1
};

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &handle_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand out a handle even when opening fails, and no destructor runs after a
    // constructor throws, so the handle is closed here, once its message is copied.
    if (rc != SQLITE_OK) {
      Error error = failure(handle_, rc, "cannot open " + path);
      sqlite3_close(handle_);
      handle_ = nullptr;
      throw error;
    }
    // Set before the script, whose switch to WAL may have to wait for a lock. foreign_keys and
    // synchronous belong to the connection, not the file, so each new connection sets them again.
    sqlite3_busy_timeout(handle_, BUSY_TIMEOUT_MS);
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  }
  ~SqliteConnection() override {
    // sqlite3_close refuses a connection that still has unfinalized statements.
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
    sqlite3_reset(statement);
    return rows;
  }

  int64_t execute(const Sql& sql, const Params& params) override {
    sqlite3_stmt* statement = bind(sql, params);
    int rc;
    // Rows of a RETURNING clause are dropped; use query to read them.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(statement, sql);
    sqlite3_reset(statement);
    // A guarded UPDATE that matches no row gives 0, which callers can take as a refusal.
    return sqlite3_changes64(handle_);
  }

  void script(std::string_view text) override {
    std::string copy(text);
    char* message = nullptr;
    int rc = sqlite3_exec(handle_, copy.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      std::string what = message ? message : sqlite3_errstr(rc);
      sqlite3_free(message);
      throw Error(kindOf(sqlite3_extended_errcode(handle_)), "sqlite: " + what);
    }
  }

 private:
  [[noreturn]] void fail(sqlite3_stmt* statement, const Sql& sql) {
    Error error = failure(handle_, sqlite3_extended_errcode(handle_), sql.name);
    sqlite3_reset(statement);
    throw error;
  }

  sqlite3_stmt* bind(const Sql& sql, const Params& params) {
    Prepared& prepared = prepare(sql);
    sqlite3_stmt* statement = prepared.statement;
    // A reset keeps the old bindings, so they are cleared before the new ones go in.
    sqlite3_clear_bindings(statement);
    for (size_t k = 0; k < prepared.slots.size(); ++k) {
      size_t index = static_cast<size_t>(prepared.slots[k]);
      if (index >= params.size()) throw Error(Error::Kind::Other, std::string(sql.name) + ": missing parameter");
      int position = static_cast<int>(k + 1);
      const Value& value = params[index];
      int rc = SQLITE_OK;
      // SQLITE_TRANSIENT makes SQLite copy the text, so params need not outlive this call.
      if (auto* number = std::get_if<int64_t>(&value)) rc = sqlite3_bind_int64(statement, position, *number);
      else if (auto* text = std::get_if<std::string>(&value))
        rc = sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      else rc = sqlite3_bind_null(statement, position);
      if (rc != SQLITE_OK) throw failure(handle_, rc, sql.name);
    }
    return statement;
  }

  // The cache key is the name alone: two Sql constants sharing a name would both run the text
  // prepared first. Map entries do not move, so the returned reference survives later insertions.
  Prepared& prepare(const Sql& sql) {
    auto it = prepared_.find(sql.name);
    if (it != prepared_.end()) return it->second;
    Prepared prepared;
    int rc = sqlite3_prepare_v3(handle_, sql.text.data(), static_cast<int>(sql.text.size()),
                                SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr);
    if (rc != SQLITE_OK) throw failure(handle_, rc, sql.name);
    int count = sqlite3_bind_parameter_count(prepared.statement);
    for (int position = 1; position <= count; ++position) {
      const char* name = sqlite3_bind_parameter_name(prepared.statement, position);
      // "$3" is the third parameter, wherever it appears.
      int number = name && name[0] == '$' ? std::atoi(name + 1) : 0;
      if (number < 1) {
        // The statement is not in the cache yet, so the destructor would not finalize it.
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
          // The text is fetched before its byte count, because fetching may convert the value and
          // change its length. Floats and blobs also arrive here and are returned as strings.
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          cells.emplace_back(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
        }
      }
    }
    return Row(std::move(cells));
  }

  sqlite3* handle_ = nullptr;
  std::map<std::string, Prepared, std::less<>> prepared_;
};

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(std::string path, size_t poolSize) : Database(poolSize), path_(std::move(path)) {}

  std::string_view dialect() const override { return "sqlite"; }
  std::string_view identityColumn() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }

 protected:
  std::unique_ptr<Connection> connect() override { return std::make_unique<SqliteConnection>(path_); }
  std::string_view beginText(Access access) const override {
    return access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN";
  }
  // BEGIN IMMEDIATE already holds the file's only write lock.
  void lockForMigration(Connection&) override {}
  std::mutex* writerLock() override { return &writers_; }

 private:
  std::string path_;
  std::mutex writers_;
};

}  // namespace

std::unique_ptr<Database> openSqlite(const std::string& path, size_t poolSize) {
  // SQLite opens an empty name as a private temporary database, so each pooled connection would
  // see different data.
  if (path.empty()) throw Error(Error::Kind::Other, "sqlite: no file name given (sqlite:FILE)");
  return std::make_unique<SqliteDatabase>(path, poolSize);
}

}  // namespace db
