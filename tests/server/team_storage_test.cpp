// The storage layer on each backend: parameters, errors, transactions, and
// the versioned schema shared by instances that start together.
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "server/db/schema.h"
#include "support/test_database.h"

namespace {

using namespace server_test;

// These tests bypass the team service and use the database layer directly: a named statement with
// numbered parameters runs on the connection that a read or write callback receives. Several open
// more handles on the same URL, which play the part of other server instances. Expected row counts
// then show whether a transaction or a migration took effect exactly once.
class TeamStorage : public ::testing::Test {
 protected:
  TestDatabase database;
};

TEST_F(TeamStorage, ParametersBindByNumberWhereverTheyStand) {
  // $2 stands before $1 and both appear twice, so binding values in order of appearance would mix
  // them up. The casts fix the type of each column.
  constexpr db::Sql ECHO{"test_echo", "SELECT CAST($2 AS TEXT), CAST($1 AS BIGINT), CAST($2 AS TEXT) || "
                                      "CAST($3 AS TEXT), CAST($1 AS BIGINT) + 1"};
  db::Rows rows = database.database().read(
      [&](db::Connection& c) { return c.query(ECHO, {int64_t{41}, std::string("a'b"), std::string("; DROP")}); });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text(0), "a'b");
  EXPECT_EQ(rows[0].integer(1), 41);
  EXPECT_EQ(rows[0].text(2), "a'b; DROP") << "text stays data, never SQL";
  EXPECT_EQ(rows[0].integer(3), 42);
}

TEST_F(TeamStorage, AFailedTransactionLeavesNothingBehind) {
  // The uniqueness lies in name_key, which the test fills in itself: "Ivy" and "IVY" are different
  // names with the same key "ivy".
  constexpr db::Sql INSERT{"test_insert", "INSERT INTO teams (name, name_key, description, image, team_type, "
                                          "required_level, country, activity, member_count, created_at) "
                                          "VALUES ($1, $2, '', '', 'Open', 0, '', '', 1, 0)"};
  constexpr db::Sql COUNT{"test_count", "SELECT COUNT(*) FROM teams"};
  db::Database& store = database.database();
  store.write([&](db::Connection& c) { c.execute(INSERT, {std::string("Ivy"), std::string("ivy")}); });
  try {
    // Moss is accepted inside the transaction before IVY fails on its key. The exception leaves
    // the callback, and the whole transaction must be undone with it.
    store.write([&](db::Connection& c) {
      c.execute(INSERT, {std::string("Moss"), std::string("moss")});
      c.execute(INSERT, {std::string("IVY"), std::string("ivy")});
    });
    FAIL() << "the second insert breaks the unique name";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind, db::Error::Kind::Unique) << e.what();
  }
  // Ivy, written earlier in its own transaction, is the one row left; a count of 2 would mean that
  // Moss had stayed.
  EXPECT_EQ(store.read([&](db::Connection& c) { return c.query(COUNT, {}).at(0).integer(0); }), 1);
}

TEST_F(TeamStorage, ReopeningKeepsTheSchemaAndTheData) {
  db::Database& first = database.database();
  EXPECT_EQ(db::schemaVersion(first), db::SCHEMA_VERSION);
  // Opened while the first handle is still in use, as a second instance would do.
  auto again = db::open(database.url(), 2);
  EXPECT_EQ(db::schemaVersion(*again), db::SCHEMA_VERSION);
  // The migration inserts one robot player, so a second run would show up as a second row.
  constexpr db::Sql ROBOTS{"test_robots", "SELECT COUNT(*) FROM users WHERE is_robot = 1"};
  EXPECT_EQ(again->read([&](db::Connection& c) { return c.query(ROBOTS, {}).at(0).integer(0); }), 1)
      << "the migration ran once";
}

TEST_F(TeamStorage, InstancesStartingTogetherMigrateOnce) {
  std::vector<std::unique_ptr<db::Database>> opened(6);
  std::latch start(6);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < opened.size(); ++i)
    threads.emplace_back([&, i] {
      // Holds the threads back until all six are running, so that their opens overlap instead of
      // following one another.
      start.arrive_and_wait();
      opened[i] = db::open(database.url(), 1, true);
    });
  for (auto& thread : threads) thread.join();
  constexpr db::Sql VERSIONS{"test_versions", "SELECT COUNT(*) FROM schema_version"};
  // The table has one row for each version applied, so a migration recorded twice would raise the
  // count above SCHEMA_VERSION.
  for (auto& instance : opened)
    EXPECT_EQ(instance->read([&](db::Connection& c) { return c.query(VERSIONS, {}).at(0).integer(0); }),
              db::SCHEMA_VERSION);
}

TEST_F(TeamStorage, ADatabaseFromANewerServerIsRefused) {
  constexpr db::Sql FUTURE{"test_future", "INSERT INTO schema_version (version) VALUES ($1)"};
  // One row above the version this code knows makes the schema look like the work of a newer
  // server.
  database.database().write([&](db::Connection& c) { c.execute(FUTURE, {db::SCHEMA_VERSION + 1}); });
  // The version is checked on opening, so the test needs a new handle and not the one it already
  // has.
  EXPECT_THROW(db::open(database.url(), 1), db::Error);
}

}  // namespace
