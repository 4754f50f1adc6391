/*
 * Signs players in and recognises them afterwards. login hashes the identity, finds or makes its
 * player inside one database write and stores the hash of a new token; the token itself leaves
 * only in the reply. authenticate hashes a presented token the same way to find its row and the
 * player. It merely reports that an expiry is due to move and leaves the update to renewToken, so
 * checking a token does not write.
 */
#include "server/session.h"

#include "server/client_address.h"
#include "server/reply.h"
#include "server/request_input.h"
#include "server/secrets.h"

namespace {

// Enough for a player on several devices; older tokens are dropped at a login.
constexpr int64_t TOKENS_KEPT_PER_PLAYER = 10;

constexpr db::Sql FIND_PLAYER{"login_find", "SELECT id FROM users WHERE identity_hash = $1"};
constexpr db::Sql NEW_PLAYER{"login_new_player",
                             "INSERT INTO users (identity_hash, name, created_at) VALUES ($1, '', $2) RETURNING id"};
constexpr db::Sql NAME_NEW_PLAYER{"login_name_player", "UPDATE users SET name = $2 WHERE id = $1"};
constexpr db::Sql NEW_TOKEN{"login_new_token",
                            "INSERT INTO tokens (token_hash, user_id, expires_at, created_at) VALUES ($1, $2, $3, $4)"};
constexpr db::Sql DROP_EXPIRED_TOKENS{"login_drop_expired", "DELETE FROM tokens WHERE expires_at <= $1"};
constexpr db::Sql DROP_OLD_TOKENS{"login_drop_old",
                                  "DELETE FROM tokens WHERE user_id = $1 AND token_hash NOT IN "
                                  "(SELECT token_hash FROM tokens WHERE user_id = $1 ORDER BY created_at DESC LIMIT $2)"};
constexpr db::Sql SESSION{"session_find", "SELECT " ACCOUNT_COLUMNS
                                          ", t.expires_at FROM tokens t JOIN users u ON u.id = t.user_id "
                                          "WHERE t.token_hash = $1"};
constexpr db::Sql RENEW{"session_renew", "UPDATE tokens SET expires_at = $2 WHERE token_hash = $1"};

// `mayMakePlayer` is asked before a new player is made.
template <class MayMake>
int64_t findOrMakePlayer(db::Connection& c, const std::string& identityHash, int64_t now, MayMake& mayMakePlayer) {
  db::Rows found = c.query(FIND_PLAYER, {identityHash});
  if (!found.empty()) return found[0].integer(0);
  if (!mayMakePlayer()) refuse(code::TOO_MANY, "too many new players from this address: try again later");
  int64_t id = 0;
  try {
    id = c.query(NEW_PLAYER, {identityHash, now}).at(0).integer(0);
  } catch (const db::Error& e) {
    // The same identity's first login is running alongside: the next attempt finds its player.
    if (e.kind == db::Error::Kind::Unique) throw db::Error(db::Error::Kind::Transient, e.what());
    throw;
  }
  // The default name contains the id, which exists only after the insert, so the row starts with
  // an empty name: id 42 becomes "User42".
  c.execute(NAME_NEW_PLAYER, {id, "User" + std::to_string(id)});
  return id;
}

}  // namespace

MyTeam::TokenData login(db::Database& database, const MyTeam::Identity& identity, int64_t now,
                        SignupLimit* signups, const std::string& client) {
  std::string googleId = checkedText(identity.googleId, "googleId", MIN_IDENTITY_CHARACTERS, MAX_IDENTITY_CHARACTERS);
  std::string identityHash = sha256Hex(googleId);
  // Made outside the write, so a transaction that runs again stores the same hash and the token
  // returned matches the stored one.
  std::string token = newToken();
  std::string tokenHash = sha256Hex(token);
  // Taken once per login, however often its transaction runs again.
  std::optional<bool> allowed;
  auto mayMakePlayer = [&] {
    // Without a `signups` limit everyone is allowed. A refusal is remembered just like a
    // permission.
    if (!allowed) allowed = !signups || signups->take(addressKey(client), now);
    return *allowed;
  };
  database.write([&](db::Connection& c) {
    int64_t userId = findOrMakePlayer(c, identityHash, now, mayMakePlayer);
    // Inserted before the clean-up so that it counts among the ten kept: a player with ten live
    // tokens loses the one created first.
    c.execute(NEW_TOKEN, {tokenHash, userId, now + TOKEN_LIFETIME_MS, now});
    c.execute(DROP_EXPIRED_TOKENS, {now});
    c.execute(DROP_OLD_TOKENS, {userId, TOKENS_KEPT_PER_PLAYER});
  });
  MyTeam::TokenData data;
  // Divided before the cast: 2,592,000,000 ms would not fit in 32 bits, 2,592,000 seconds do.
  data.expire = static_cast<int32_t>(TOKEN_LIFETIME_MS / 1000);
  data.token = token;
  return data;
}

std::optional<Session> authenticate(db::Connection& connection, const std::optional<std::string>& token,
                                    int64_t now) {
  if (!token || !looksLikeToken(*token)) return std::nullopt;
  std::string tokenHash = sha256Hex(*token);
  db::Rows rows = connection.query(SESSION, {tokenHash});
  if (rows.empty()) return std::nullopt;
  // SESSION selects expires_at right after the account columns, so their count is its index. A
  // column put between them would break this.
  int64_t expiresAt = rows[0].integer(ACCOUNT_COLUMN_COUNT);
  if (expiresAt <= now) return std::nullopt;
  // With 30 days of life and a step of one day, renewal is due once less than 29 days remain.
  return Session{readAccount(rows[0]), tokenHash, expiresAt - now < TOKEN_LIFETIME_MS - TOKEN_RENEW_STEP_MS};
}

void renewToken(db::Connection& connection, const std::string& tokenHash, int64_t now) {
  connection.execute(RENEW, {tokenHash, now + TOKEN_LIFETIME_MS});
}
