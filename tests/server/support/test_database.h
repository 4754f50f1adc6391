#pragma once
// The database a server test runs on: a SQLite file in a scratch folder, or,
// when PATIENCE_TEST_BACKEND is "postgresql", a fresh schema in the database
// that PATIENCE_TEST_POSTGRES names (scripts/with-postgres sets both). A
// PostgreSQL run without that database fails the test instead of skipping it.
#include <memory>
#include <string>

#include "server/db/database.h"
#include "support/scratch_dir.h"

namespace server_test {

class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // What patience-server's --db takes.
  const std::string& url() const { return url_; }
  // The database opened (and migrated) once for this test.
  db::Database& database();
  bool postgres() const { return !schema_.empty(); }
  // A connection string for a plain libpq client (PostgreSQL only).
  static std::string adminUrl();

 private:
  testing_support::ScratchDir scratch_;
  std::string url_;
  std::string schema_;
  std::unique_ptr<db::Database> database_;
};

}  // namespace server_test
