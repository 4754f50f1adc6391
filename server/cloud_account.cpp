/*
 * Registers cloud accounts, signs them in and looks after their tokens. Registration and login
 * both check the credentials' form, do the password work outside the write transaction and finish
 * with issueToken(); the caller gets the raw token and the database its hash. Later requests go
 * through authenticateCloud(), whose renew flag says when renewCloudToken() is due.
 */
#include "server/cloud_account.h"

#include <algorithm>
#include <cctype>

#include "game/services/cloud_protocol.h"
#include "server/client_address.h"
#include "server/password_hash.h"
#include "server/reply.h"
#include "server/secrets.h"
#include "server/session.h"

namespace {

// An eleventh live token pushes out the account's oldest.
constexpr int64_t TOKENS_KEPT_PER_ACCOUNT = 10;
// 128 random bits, as 32 hex digits: a valid tree path segment.
constexpr size_t ID_BYTES = 16;

constexpr db::Sql INSERT_ACCOUNT{"cloud_account_insert",
                                 "INSERT INTO cloud_accounts (id, name, name_key, password_hash, created_at) "
                                 "VALUES ($1, $2, $3, $4, $5)"};
constexpr db::Sql FIND_ACCOUNT{"cloud_account_find", "SELECT id, password_hash FROM cloud_accounts WHERE name_key = $1"};
// Counts strictly after the bound, while the clean-up deletes up to and including it, so no
// failure still counted is dropped.
constexpr db::Sql COUNT_FAILURES{"cloud_failures_count",
                                 "SELECT COUNT(*) FROM cloud_login_failures WHERE name_key = $1 AND failed_at > $2"};
constexpr db::Sql INSERT_FAILURE{"cloud_failure_insert",
                                 "INSERT INTO cloud_login_failures (name_key, failed_at) VALUES ($1, $2)"};
constexpr db::Sql DROP_OLD_FAILURES{"cloud_failures_drop_old", "DELETE FROM cloud_login_failures WHERE failed_at <= $1"};
constexpr db::Sql DROP_NAME_FAILURES{"cloud_failures_drop_name", "DELETE FROM cloud_login_failures WHERE name_key = $1"};
constexpr db::Sql INSERT_TOKEN{"cloud_token_insert",
                               "INSERT INTO cloud_tokens (token_hash, account_id, expires_at, created_at) "
                               "VALUES ($1, $2, $3, $4)"};
constexpr db::Sql DROP_EXPIRED_TOKENS{"cloud_tokens_drop_expired", "DELETE FROM cloud_tokens WHERE expires_at <= $1"};
// Ranks by creation time, which a renewal leaves alone, so a token in steady use still goes once
// ten newer ones exist.
constexpr db::Sql DROP_OLD_TOKENS{"cloud_tokens_drop_old",
                                  "DELETE FROM cloud_tokens WHERE account_id = $1 AND token_hash NOT IN "
                                  "(SELECT token_hash FROM cloud_tokens WHERE account_id = $1 "
                                  "ORDER BY created_at DESC LIMIT $2)"};
constexpr db::Sql FIND_TOKEN{"cloud_token_find", "SELECT account_id, expires_at FROM cloud_tokens WHERE token_hash = $1"};
constexpr db::Sql RENEW_TOKEN{"cloud_token_renew", "UPDATE cloud_tokens SET expires_at = $2 WHERE token_hash = $1"};
constexpr db::Sql REVOKE_TOKEN{"cloud_token_revoke", "DELETE FROM cloud_tokens WHERE token_hash = $1"};

// Accounts and failures are both filed under this key, so "Anna" and "ANNA" are one name. The
// unsigned char matters because tolower() is undefined for negative values.
std::string nameKey(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

void checkCredentials(const std::string& name, const std::string& password) {
  if (!CloudProtocol::validName(name))
    refuse(code::BAD_REQUEST, "a name is 3 to 24 letters, digits, \"_\", \".\" or \"-\"");
  if (!CloudProtocol::validPassword(password)) refuse(code::BAD_REQUEST, "a password is 8 to 128 bytes");
}

// A fresh token for `accountId`, inside the caller's write transaction.
void issueToken(db::Connection& c, const std::string& accountId, const std::string& tokenHash, int64_t now) {
  // Inserted before the clean-up, so the new token counts among those kept.
  c.execute(INSERT_TOKEN, {tokenHash, accountId, now + TOKEN_LIFETIME_MS, now});
  c.execute(DROP_EXPIRED_TOKENS, {now});
  c.execute(DROP_OLD_TOKENS, {accountId, TOKENS_KEPT_PER_ACCOUNT});
}

}  // namespace

CloudSignIn registerCloudAccount(db::Database& database, const std::string& name, const std::string& password,
                                 int64_t now, SignupLimit* signups, const std::string& client) {
  checkCredentials(name, password);
  const std::string key = nameKey(name);
  // An early answer that spares the hashing and the sign-up allowance. It cannot settle a race
  // between two requests; the unique error from the insert below does.
  bool taken = database.read([&](db::Connection& c) { return !c.query(FIND_ACCOUNT, {key}).empty(); });
  if (taken) refuse(code::CONFLICT, "the name is taken");
  // Taken only after the name check, so asking for a taken name does not use up the allowance. A
  // null `signups` means no limit.
  if (signups && !signups->take(addressKey(client), now))
    refuse(code::TOO_MANY, "too many new accounts from this address: try again later");
  const std::string hash = hashPassword(password);
  CloudSignIn signIn{randomHex(ID_BYTES), newToken()};
  try {
    database.write([&](db::Connection& c) {
      // The account and its first token go in together, so a failure leaves neither behind.
      c.execute(INSERT_ACCOUNT, {signIn.id, name, key, hash, now});
      issueToken(c, signIn.id, sha256Hex(signIn.token), now);
    });
  } catch (const db::Error& e) {
    // The same name made alongside.
    if (e.kind == db::Error::Kind::Unique) refuse(code::CONFLICT, "the name is taken");
    throw;
  }
  return signIn;
}

CloudSignIn loginCloudAccount(db::Database& database, const std::string& name, const std::string& password,
                              int64_t now) {
  checkCredentials(name, password);
  const std::string key = nameKey(name);
  struct Found {
    int64_t failures = 0;
    std::optional<std::pair<std::string, std::string>> account;  // id, password hash
  };
  Found found = database.read([&](db::Connection& c) {
    Found f;
    // Failures are counted by name key whether or not an account exists, so unknown names get shut
    // too.
    f.failures = c.query(COUNT_FAILURES, {key, now - CloudProtocol::LOGIN_FAILURE_WINDOW_MS}).at(0).integer(0);
    db::Rows rows = c.query(FIND_ACCOUNT, {key});
    if (!rows.empty()) f.account.emplace(rows[0].text(0), rows[0].text(1));
    return f;
  });
  // Comes before the password check, so even the right password is refused meanwhile. These
  // refusals are not recorded and do not prolong the wait: with failures at minutes 0 to 4, logins
  // open again at minute 15.
  if (found.failures >= CloudProtocol::LOGIN_FAILURES)
    refuse(code::TOO_MANY, "too many wrong passwords for this name: try again later");
  bool good = false;
  // An unknown name leaves `good` false and is then recorded and refused exactly like a wrong
  // password.
  if (found.account) good = verifyPassword(password, found.account->second);
  else verifyNobody(password);
  if (!good) {
    // The failure is written in a transaction of its own before the refusal, so refusing cannot
    // undo the record.
    database.write([&](db::Connection& c) {
      c.execute(INSERT_FAILURE, {key, now});
      c.execute(DROP_OLD_FAILURES, {now - CloudProtocol::LOGIN_FAILURE_WINDOW_MS});
    });
    refuse(code::UNAUTHORIZED, "the name or the password is wrong");
  }
  // The account is surely set here, as `good` can only become true when one was found.
  CloudSignIn signIn{found.account->first, newToken()};
  database.write([&](db::Connection& c) {
    issueToken(c, signIn.id, sha256Hex(signIn.token), now);
    // A successful login clears the name's failures, so the count starts again from zero.
    c.execute(DROP_NAME_FAILURES, {key});
  });
  return signIn;
}

std::optional<CloudSession> authenticateCloud(db::Connection& connection, const std::optional<std::string>& token,
                                              int64_t now) {
  // Text that cannot be a token is turned away before any hashing or query.
  if (!token || !looksLikeToken(*token)) return std::nullopt;
  std::string tokenHash = sha256Hex(*token);
  db::Rows rows = connection.query(FIND_TOKEN, {tokenHash});
  if (rows.empty()) return std::nullopt;
  int64_t expiresAt = rows[0].integer(1);
  if (expiresAt <= now) return std::nullopt;
  // True once more than TOKEN_RENEW_STEP_MS has passed since the last renewal, which spares a
  // write on every request.
  return CloudSession{rows[0].text(0), tokenHash, expiresAt - now < TOKEN_LIFETIME_MS - TOKEN_RENEW_STEP_MS};
}

// Does not check the expiry itself, so call it with the hash of a session authenticateCloud() has
// just accepted.
void renewCloudToken(db::Connection& connection, const std::string& tokenHash, int64_t now) {
  connection.execute(RENEW_TOKEN, {tokenHash, now + TOKEN_LIFETIME_MS});
}

// Ends this one session; the account's other tokens stay valid, and a hash with no row changes
// nothing.
void revokeCloudToken(db::Connection& connection, const std::string& tokenHash) {
  connection.execute(REVOKE_TOKEN, {tokenHash});
}
