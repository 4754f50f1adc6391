/*
 * Gives each test a database of its own, chosen by the environment: a SQLite path in the scratch
 * folder, or a new PostgreSQL schema. The constructor only prepares the URL and the schema,
 * `database` opens it at the first call, and the destructor closes it before it drops the schema.
 * `schema_` is empty for SQLite, which is how the other methods tell the two apart.
 */
#include "support/test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

namespace server_test {
namespace {

bool wantsPostgres() {
  const char* backend = std::getenv("PATIENCE_TEST_BACKEND");
  return backend && std::string(backend) == "postgresql";
}

// Runs one fixed statement as the administrator; throws with libpq's message.
void adminRun(const std::string& statement) {
  PGconn* connection = PQconnectdb(TestDatabase::adminUrl().c_str());
  std::string problem;
  if (PQstatus(connection) != CONNECTION_OK) {
    problem = std::string("cannot reach the test PostgreSQL: ") + PQerrorMessage(connection);
  } else {
    // Drops the server's notices, such as those of DROP ... CASCADE, which libpq would print to
    // stderr.
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
    PGresult* result = PQexec(connection, statement.c_str());
    if (PQresultStatus(result) != PGRES_COMMAND_OK) problem = PQerrorMessage(connection);
    PQclear(result);
  }
  PQfinish(connection);
  // Thrown only after `PQfinish`, so the connection is released on failure too.
  if (!problem.empty()) throw std::runtime_error(problem);
}

}  // namespace

std::string TestDatabase::adminUrl() {
  const char* url = std::getenv("PATIENCE_TEST_POSTGRES");
  if (!url || !*url)
    throw std::runtime_error("PATIENCE_TEST_POSTGRES is not set: run the PostgreSQL suite through scripts/with-postgres");
  return url;
}

TestDatabase::TestDatabase() {
  if (!wantsPostgres()) {
    url_ = "sqlite:" + (scratch_ / "team.db");
    return;
  }
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter the databases within one:
  // test_4711_0, then test_4711_1.
  schema_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  adminRun("CREATE SCHEMA " + schema_);
  std::string base = adminUrl();
  // %3D is an encoded "=", so each connection opened with this URL starts with `search_path` set
  // to the new schema, and unqualified table names lead there.
  url_ = base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
}

TestDatabase::~TestDatabase() {
  database_.reset();
  if (schema_.empty()) return;
  try {
    adminRun("DROP SCHEMA " + schema_ + " CASCADE");
  } catch (const std::exception& e) {
    // An exception leaving a destructor would end the program, so a failed drop is reported as a
    // test failure.
    ADD_FAILURE() << e.what();
  }
}

db::Database& TestDatabase::database() {
  if (!database_) database_ = db::open(url_, 8, true);
  return *database_;
}

}  // namespace server_test
