#include "server/db/postgres_database.h"

#include <libpq-fe.h>

#include <set>

namespace db {
namespace {

// SQLSTATEs worth running the transaction again for: serialization failure,
// deadlock, operator intervention (57P...), and the connection classes
// (08...); and the ones that are the database's trouble.
Error::Kind kindOf(const char* state) {
  std::string_view code = state ? state : "";
  if (code == "23505") return Error::Kind::Unique;
  if (code == "40001" || code == "40P01" || code.starts_with("57P")) return Error::Kind::Transient;
  if (code.starts_with("08")) return Error::Kind::Unreachable;
  if (code == "55P03") return Error::Kind::Locked;  // lock_timeout
  if (code == "53100") return Error::Kind::Full;
  if (code == "XX001" || code == "XX002") return Error::Kind::Corrupt;
  if (code == "3D000") return Error::Kind::Gone;  // the database was dropped
  return Error::Kind::Other;
}

// lock_timeout in whole seconds, rounded up, so transactions that start with
// about the same time left share one setting.
int64_t wholeSeconds(std::chrono::milliseconds limit) { return (limit.count() + 999) / 1000; }

// Owns one result.
struct Result {
  PGresult* result;
  explicit Result(PGresult* r) : result(r) {}
  ~Result() { PQclear(result); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
};

class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(const std::string& url) : handle_(PQconnectdb(url.c_str())) {
    if (PQstatus(handle_) != CONNECTION_OK) {
      std::string message = handle_ ? PQerrorMessage(handle_) : "out of memory";
      PQfinish(handle_);
      handle_ = nullptr;
      // Not reachable now; maybe later (a restarting database).
      throw Error(Error::Kind::Unreachable, "postgresql: cannot connect: " + message);
    }
    // Notices (such as "relation already exists, skipping") are not the operator's business.
    PQsetNoticeProcessor(handle_, [](void*, const char*) {}, nullptr);
  }
  ~PostgresConnection() override { PQfinish(handle_); }

  Rows query(const Sql& sql, const Params& params) override {
    Result result(run(sql, params));
    Rows rows;
    int count = PQntuples(result.result);
    int columns = PQnfields(result.result);
    rows.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
      std::vector<Value> cells;
      cells.reserve(static_cast<size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(result.result, r, c)) cells.emplace_back(nullptr);
        else cells.emplace_back(std::string(PQgetvalue(result.result, r, c),
                                            static_cast<size_t>(PQgetlength(result.result, r, c))));
      }
      rows.emplace_back(std::move(cells));
    }
    return rows;
  }

  int64_t execute(const Sql& sql, const Params& params) override {
    Result result(run(sql, params));
    const char* changed = PQcmdTuples(result.result);
    return changed && *changed ? std::stoll(changed) : 0;
  }

  void script(std::string_view text) override {
    Result result(PQexec(handle_, std::string(text).c_str()));
    check(result.result, "script");
  }

  bool healthy() const override { return PQstatus(handle_) == CONNECTION_OK; }

  // A statement waiting for a row or table lock gives up after `limit`
  // (PostgreSQL would wait for ever).
  void waitAtMost(std::chrono::milliseconds limit) override {
    int64_t seconds = wholeSeconds(limit);
    if (seconds == lockTimeoutSeconds_) return;
    script("SET lock_timeout = '" + std::to_string(seconds) + "s'");
    lockTimeoutSeconds_ = seconds;
  }

 private:
  PGresult* run(const Sql& sql, const Params& params) {
    prepare(sql);
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (size_t i = 0; i < params.size(); ++i) {
      if (auto* number = std::get_if<int64_t>(&params[i])) texts[i] = std::to_string(*number);
      else if (auto* text = std::get_if<std::string>(&params[i])) texts[i] = *text;
      else continue;  // null
      values[i] = texts[i].c_str();
    }
    PGresult* result = PQexecPrepared(handle_, std::string(sql.name).c_str(), static_cast<int>(params.size()),
                                      values.data(), nullptr, nullptr, 0);
    try {
      check(result, sql.name);
    } catch (...) {
      PQclear(result);
      throw;
    }
    return result;
  }

  void prepare(const Sql& sql) {
    std::string name(sql.name);
    if (prepared_.count(name)) return;
    Result result(PQprepare(handle_, name.c_str(), std::string(sql.text).c_str(), 0, nullptr));
    check(result.result, sql.name);
    prepared_.insert(std::move(name));
  }

  void check(PGresult* result, std::string_view what) {
    ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    Error::Kind kind = healthy() ? kindOf(state) : Error::Kind::Unreachable;
    // Only the primary message: the detail line may quote the values of a row.
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    throw Error(kind, "postgresql: " + std::string(what) + ": " + (primary ? primary : PQerrorMessage(handle_)));
  }

  PGconn* handle_;
  std::set<std::string> prepared_;
  int64_t lockTimeoutSeconds_ = 0;  // 0: PostgreSQL's own (none)
};

class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(std::string url, size_t poolSize) : Database(poolSize), url_(std::move(url)) {}

  std::string_view dialect() const override { return "postgresql"; }
  std::string_view identityColumn() const override { return "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"; }

 protected:
  std::unique_ptr<Connection> connect() override { return std::make_unique<PostgresConnection>(url_); }
  std::string_view beginText(Access access) const override {
    return access == Access::Write ? "BEGIN" : "BEGIN READ ONLY";
  }
  // Any fixed key: it only has to be the same for every instance.
  void lockForMigration(Connection& connection) override { connection.script("SELECT pg_advisory_xact_lock(7151)"); }

 private:
  std::string url_;
};

}  // namespace

std::unique_ptr<Database> openPostgres(const std::string& url, size_t poolSize) {
  return std::make_unique<PostgresDatabase>(url, poolSize);
}

}  // namespace db
