/*
 * Writes the listed tables into one string, so that a test can take it before and after a request
 * and compare the two. All queries run inside one `database.read` call, and each is sorted by a
 * key, as SQL promises no row order without it.
 */
#include "support/snapshot.h"

namespace server_test {

std::string snapshot(db::Database& database) {
  static constexpr db::Sql TABLES[] = {
      {"snap_users", "SELECT * FROM users ORDER BY id"},     {"snap_teams", "SELECT * FROM teams ORDER BY id"},
      {"snap_tokens", "SELECT * FROM tokens ORDER BY token_hash"}, {"snap_chats", "SELECT * FROM chats ORDER BY id"},
      {"snap_lives", "SELECT * FROM lives ORDER BY id"},     {"snap_helps", "SELECT * FROM helps ORDER BY id"},
      {"snap_orders", "SELECT * FROM orders ORDER BY id"},
      {"snap_cloud_nodes", "SELECT * FROM cloud_nodes ORDER BY node"},
      {"snap_codes", "SELECT * FROM redeem_codes ORDER BY ids"},
      {"snap_redemptions", "SELECT * FROM code_redemptions ORDER BY account_id, ids"},
  };
  return database.read([](db::Connection& c) {
    std::string text;
    for (const db::Sql& table : TABLES) {
      text += std::string(table.name) + "\n";
      for (const db::Row& row : c.query(table, {})) {
        // A row of 7, NULL and x becomes "7|null|x|", so a NULL differs from an empty text.
        for (size_t i = 0; i < row.size(); ++i) text += (row.isNull(i) ? "null" : row.text(i)) + "|";
        text += "\n";
      }
    }
    return text;
  });
}

}  // namespace server_test
