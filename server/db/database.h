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

class Error : public std::runtime_error {
 public:
  enum class Kind { Transient, Unique, Other };
  Error(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
  Kind kind;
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

 protected:
  virtual std::unique_ptr<Connection> connect() = 0;
  virtual std::string_view beginText(Access access) const = 0;
  virtual void lockForMigration(Connection& connection) = 0;
  // A lock every write transaction of this process holds throughout, or
  // null. SQLite takes one: its own lock makes waiting writers sleep in
  // growing steps, which a queue in the process avoids.
  virtual std::mutex* writerLock() { return nullptr; }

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
  std::unique_ptr<Connection> take();
  void give(std::unique_ptr<Connection> connection);

  size_t maxConnections_;
  size_t open_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

// Opens "sqlite:FILE" or a "postgresql://" (or "postgres://") URL and brings
// its schema up to date; throws db::Error with a message for the operator.
std::unique_ptr<Database> open(const std::string& url, size_t poolSize);

}  // namespace db
