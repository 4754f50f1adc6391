#pragma once
// The server's storage interface: a pool of connections to one database and
// transactions on them. Statements are named, written once in SQL that both
// backends accept, with parameters $1, $2, ... bound as values (never
// spliced into the text). A transaction that fails for a passing reason (a
// busy SQLite file, a PostgreSQL deadlock or lost connection) is run again
// from the start, so its function must do nothing outside the transaction.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace db {

using Value = std::variant<std::nullptr_t, int64_t, std::string>;
using Params = std::vector<Value>;

// One statement: its name (prepared once per connection under it) and text.
struct Sql {
  std::string_view name;
  std::string_view text;
};

// One result row; PostgreSQL delivers every cell as text, SQLite as its type.
class Row {
 public:
  explicit Row(std::vector<Value> cells) : cells_(std::move(cells)) {}
  bool isNull(size_t column) const;
  int64_t integer(size_t column) const;  // null reads as 0
  std::string text(size_t column) const;  // null reads as ""
  size_t size() const { return cells_.size(); }

 private:
  std::vector<Value> cells_;
};
using Rows = std::vector<Row>;

inline constexpr std::chrono::milliseconds WAIT_LIMIT{8000};
// How long the health check waits for a lock before it calls the database locked.
inline constexpr std::chrono::milliseconds PROBE_WAIT_LIMIT{500};

class Error : public std::runtime_error {
 public:
  enum class Kind {
    Transient,    // run the transaction again (busy, deadlock, lost link)
    Unique,       // a unique key taken
    Locked,       // still locked by someone else at the end of WAIT_LIMIT
    Full,         // no room left on the disk (or under the file size limit)
    Corrupt,      // a bad page or not a database at all
    Gone,         // the file was deleted or replaced under the server
    Unreachable,  // no connection to the database server
    Other,
  };
  Error(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
  Kind kind;
};

// "locked", "full", "corrupt", "gone", "unreachable" or "failing": the
// health check's reason.
std::string_view troubleName(Error::Kind kind);
// What a client is told: "the database is locked by another process", ...
std::string_view troubleText(Error::Kind kind);

struct Trouble {
  Error::Kind kind;
  std::string detail;  // the error's own message, for the log
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual Rows query(const Sql& sql, const Params& params) = 0;
  // Runs a statement that returns no rows; the number of rows it changed.
  virtual int64_t execute(const Sql& sql, const Params& params) = 0;
  // Fixed text only (schema, transaction control): one or more statements, no parameters.
  virtual void script(std::string_view text) = 0;
  // False once the link to the database is lost; the pool then drops it.
  virtual bool healthy() const { return true; }
  // How long a statement may wait for another's lock before it fails.
  virtual void waitAtMost(std::chrono::milliseconds) {}
};

enum class Access { Read, Write };

class Database {
 public:
  // At most `maxConnections` are open at once; a transaction waits for one.
  explicit Database(size_t maxConnections) : maxConnections_(maxConnections ? maxConnections : 1) {}
  virtual ~Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // "sqlite" or "postgresql".
  virtual std::string_view dialect() const = 0;
  // The text of an identity primary key column in CREATE TABLE.
  virtual std::string_view identityColumn() const = 0;

  template <class F>
  auto read(F&& fn) {
    return run(Access::Read, fn);
  }
  template <class F>
  auto write(F&& fn) {
    return run(Access::Write, fn);
  }
  // A write transaction that first takes the database-wide lock of schema
  // changes, so instances starting together migrate one after the other.
  void migrationTransaction(const std::function<void(Connection&)>& fn);

  // What a request needs, on a connection of its own (a pool taken by
  // blocked requests does not delay it): a read and a rolled-back write,
  // waiting at most PROBE_WAIT_LIMIT for a lock. Nothing when the database
  // can serve; else the trouble, which is also logged if it is new.
  std::optional<Trouble> probe();

 protected:
  virtual std::unique_ptr<Connection> connect() = 0;
  virtual std::string_view beginText(Access access) const = 0;
  virtual void lockForMigration(Connection& connection) = 0;
  // A lock every write transaction of this process holds throughout, or
  // null. SQLite takes one: its own lock makes waiting writers sleep in
  // growing steps, which a queue in the process avoids.
  virtual std::timed_mutex* writerLock() { return nullptr; }
  // Throws Error (Gone) when the database is no longer the one opened; run
  // after every commit, so a write that may have missed the disk is never
  // acknowledged.
  virtual void checkStillThere() {}
  // False while the database plainly has no room to grow (where that can be seen).
  virtual bool roomLeft() { return true; }
  // Logs a trouble when it is new; gone and corrupt stay for good.
  void noteTrouble(const Error& error);

 private:
  template <class F>
  auto run(Access access, F& fn) {
    using R = std::invoke_result_t<F&, Connection&>;
    if constexpr (std::is_void_v<R>) {
      transaction(access, [&](Connection& c) { fn(c); });
    } else {
      std::optional<R> out;
      transaction(access, [&](Connection& c) { out.emplace(fn(c)); });
      return std::move(*out);
    }
  }
  void transaction(Access access, const std::function<void(Connection&)>& fn);
  std::unique_ptr<Connection> take(std::chrono::steady_clock::time_point deadline);
  void give(std::unique_ptr<Connection> connection);
  // A committed write: the trouble that passes (locked, full, unreachable) is over.
  void noteServing();
  std::optional<Trouble> lastingTrouble();
  void runProbe(Connection& connection, bool commit);

  size_t maxConnections_;
  size_t open_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::unique_ptr<Connection>> idle_;

  std::atomic<bool> troubled_{false};  // the fast path of every commit reads only this
  std::mutex troubleMutex_;
  std::optional<Trouble> trouble_;
  std::mutex probeMutex_;
  std::unique_ptr<Connection> probeConnection_;
};

// Opens "sqlite:FILE" or a "postgresql://" (or "postgres://") URL and brings
// its schema up to date; throws db::Error with a message for the operator.
// A database is made (a missing SQLite file, the tables of an empty one) only
// with `create`: without it a missing or empty database is refused, so a
// wrong path never starts the service on an empty database.
std::unique_ptr<Database> open(const std::string& url, size_t poolSize, bool create = false);

}  // namespace db
