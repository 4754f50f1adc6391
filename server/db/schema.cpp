/*
 * Creates the service's tables, or brings an older database up to date, from a list of numbered
 * SQL migrations. migrate() reads the version the database has reached, refuses one it must not
 * touch, then runs the migrations above that version in list order and records each. One SQL text
 * serves both backends; the identity column, which they write differently, is filled in just
 * before a migration runs. schemaVersion() reads the same record but does not create it, so it
 * needs a database that migrate() has been through.
 */
#include "server/db/schema.h"

#include <string>

namespace db {
namespace {

struct Migration {
  // Versions must rise through the array: migrate() walks it in order, and version 3 refers to
  // cloud_accounts from version 2. The last one must equal SCHEMA_VERSION: were a version 4 added
  // without raising that constant, the next start would read 4, find it above 3 and refuse the
  // database.
  int64_t version;
  std::string_view statements;  // {ID} stands for the backend's identity primary key
};

// Times are milliseconds since 1970 (UTC). The robot is the one user without
// an identity: nobody can sign in as it.
constexpr Migration MIGRATIONS[] = {
    {1, R"sql(
CREATE TABLE teams (
  id {ID},
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  description TEXT NOT NULL,
  image TEXT NOT NULL,
  team_type TEXT NOT NULL,
  required_level BIGINT NOT NULL,
  country TEXT NOT NULL,
  activity TEXT NOT NULL,
  member_count BIGINT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE users (
  id {ID},
  identity_hash TEXT UNIQUE,
  is_robot BIGINT NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  country TEXT NOT NULL DEFAULT '',
  is_golden_pass BIGINT NOT NULL DEFAULT 0,
  level BIGINT NOT NULL DEFAULT 1,
  helps BIGINT NOT NULL DEFAULT 0,
  helps_unreported BIGINT NOT NULL DEFAULT 0,
  help_day BIGINT NOT NULL DEFAULT 0,
  helps_today BIGINT NOT NULL DEFAULT 0,
  team_id BIGINT REFERENCES teams(id) ON DELETE SET NULL,
  is_leader BIGINT NOT NULL DEFAULT 0,
  joined_at BIGINT NOT NULL DEFAULT 0,
  left_team_id BIGINT,
  last_chat_at BIGINT NOT NULL DEFAULT 0,
  last_order_at BIGINT NOT NULL DEFAULT 0,
  last_lives_at BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL
);
CREATE INDEX users_by_team ON users(team_id, joined_at);
CREATE INDEX users_by_level ON users(level);
CREATE TABLE tokens (
  token_hash TEXT PRIMARY KEY,
  user_id BIGINT NOT NULL REFERENCES users(id),
  expires_at BIGINT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX tokens_by_user ON tokens(user_id, created_at);
CREATE INDEX tokens_by_expiry ON tokens(expires_at);
CREATE TABLE chats (
  id {ID},
  team_id BIGINT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
  user_id BIGINT NOT NULL REFERENCES users(id),
  message TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX chats_by_team ON chats(team_id, created_at, id);
CREATE INDEX chats_by_user ON chats(user_id, created_at);
CREATE TABLE lives (
  id {ID},
  team_id BIGINT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
  user_id BIGINT NOT NULL REFERENCES users(id),
  help_count BIGINT NOT NULL DEFAULT 0,
  robot_helped BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL
);
CREATE INDEX lives_by_team ON lives(team_id, created_at, id);
CREATE INDEX lives_by_user ON lives(user_id);
CREATE TABLE helps (
  id {ID},
  lives_id BIGINT NOT NULL REFERENCES lives(id) ON DELETE CASCADE,
  helper_id BIGINT NOT NULL REFERENCES users(id),
  created_at BIGINT NOT NULL,
  UNIQUE (lives_id, helper_id)
);
CREATE TABLE orders (
  id {ID},
  team_id BIGINT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,
  user_id BIGINT NOT NULL REFERENCES users(id),
  order_type TEXT NOT NULL,
  remark TEXT NOT NULL,
  amount BIGINT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX orders_by_team ON orders(team_id, created_at, id);
CREATE INDEX orders_by_user ON orders(user_id, created_at);
INSERT INTO users (is_robot, name, created_at) VALUES (1, 'Garden Gnome', 0);
)sql"},
    // The cloud save: accounts of their own (apart from the team's players),
    // their tokens (hashed), the wrong passwords of each name within the
    // login limit's window, and the JSON tree, one row per player's node.
    {2, R"sql(
CREATE TABLE cloud_accounts (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE cloud_tokens (
  token_hash TEXT PRIMARY KEY,
  account_id TEXT NOT NULL REFERENCES cloud_accounts(id),
  expires_at BIGINT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX cloud_tokens_by_account ON cloud_tokens(account_id, created_at);
CREATE INDEX cloud_tokens_by_expiry ON cloud_tokens(expires_at);
CREATE TABLE cloud_login_failures (
  name_key TEXT NOT NULL,
  failed_at BIGINT NOT NULL
);
CREATE INDEX cloud_login_failures_by_name ON cloud_login_failures(name_key, failed_at);
CREATE TABLE cloud_nodes (
  node TEXT PRIMARY KEY,
  value TEXT NOT NULL,
  rev BIGINT NOT NULL
);
)sql"},
    // Redeem codes: each code's uses left for everyone and its reward (the
    // reward list's JSON); a redemption per account and code, found again by
    // its claim id, so a claim sent twice answers the same yes.
    {3, R"sql(
CREATE TABLE redeem_codes (
  ids TEXT PRIMARY KEY,
  times BIGINT NOT NULL,
  reward TEXT NOT NULL,
  disabled BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL
);
CREATE TABLE code_redemptions (
  account_id TEXT NOT NULL REFERENCES cloud_accounts(id),
  ids TEXT NOT NULL REFERENCES redeem_codes(ids),
  claim_id TEXT NOT NULL,
  reward TEXT NOT NULL,
  redeemed_at BIGINT NOT NULL,
  PRIMARY KEY (account_id, ids),
  UNIQUE (account_id, claim_id)
);
)sql"},
};

// Kept apart from the migrations because the version has to be readable before the first of them
// has run.
constexpr std::string_view CREATE_VERSION_TABLE = "CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)";
// Each applied migration adds a row, so the highest counts: rows 1, 2 and 3 give 3. MAX over an
// empty table is null, which COALESCE turns into 0: nothing applied yet.
constexpr Sql SELECT_VERSION{"schema_select", "SELECT COALESCE(MAX(version), 0) FROM schema_version"};
constexpr Sql INSERT_VERSION{"schema_insert", "INSERT INTO schema_version (version) VALUES ($1)"};

// Puts the backend's identity column at each {ID}: with SQLite, "id {ID}," becomes "id INTEGER
// PRIMARY KEY AUTOINCREMENT,".
std::string withIdentity(std::string_view statements, std::string_view identity) {
  std::string text(statements);
  constexpr std::string_view MARK = "{ID}";
  // The search goes on behind the inserted text, so what was put in is not scanned for the mark
  // again.
  for (size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + identity.size()))
    text.replace(at, MARK.size(), identity);
  return text;
}

// The table has to exist before SELECT_VERSION can be prepared, so the first run on an empty
// database creates it here and gets 0.
int64_t currentVersion(Connection& connection) {
  connection.script(CREATE_VERSION_TABLE);
  return connection.query(SELECT_VERSION, {}).at(0).integer(0);
}

}  // namespace

void migrate(Database& database, bool create) {
  database.migrationTransaction([&](Connection& connection) {
    int64_t version = currentVersion(connection);
    // Both refusals come before the first migration, so no team table has been created or changed
    // when they throw.
    if (version == 0 && !create)
      throw Error(Error::Kind::Other,
                  "the database holds no team data yet (start with --create-db to set it up)");
    if (version > SCHEMA_VERSION)
      throw Error(Error::Kind::Other, "the database has schema version " + std::to_string(version) +
                                          ", newer than this server's " + std::to_string(SCHEMA_VERSION));
    for (const Migration& migration : MIGRATIONS) {
      // A database at version 1 skips the first entry and runs 2 and 3; one already at 3 runs
      // nothing.
      if (migration.version <= version) continue;
      // script() takes the several statements of a migration in one text, which a prepared
      // statement could not.
      connection.script(withIdentity(migration.statements, database.identityColumn()));
      // Recorded in the same transaction as the tables it stands for, so the recorded version and
      // the schema move together.
      connection.execute(INSERT_VERSION, {migration.version});
    }
  });
}

int64_t schemaVersion(Database& database) {
  return database.read([](Connection& connection) { return connection.query(SELECT_VERSION, {}).at(0).integer(0); });
}

}  // namespace db
