#pragma once
// The cloud save's accounts, apart from the team's players: a name (unique
// ignoring case) and a password kept only as a salted hash (password_hash.h),
// a random id that is safe in a tree path, and tokens as the team's (256
// random bits, kept only as SHA-256 hashes, 30 days from their last renewal).
// A wrong name and a wrong password are refused alike; five wrong passwords
// of one name within 15 minutes shut its logins (code 429) until the window
// passes.
#include <cstdint>
#include <optional>
#include <string>

#include "server/db/database.h"
#include "server/signup_limit.h"

struct CloudSignIn {
  std::string id;
  std::string token;
};

struct CloudSession {
  std::string accountId;
  std::string tokenHash;
  bool renew = false;  // the expiry is due to be pushed out
};

// Makes an account and signs it in; refuses a bad name or password (400), a
// taken name (409) and, past `signups` for the client's address, a new one (429).
CloudSignIn registerCloudAccount(db::Database& database, const std::string& name, const std::string& password,
                                 int64_t now, SignupLimit* signups, const std::string& client);
CloudSignIn loginCloudAccount(db::Database& database, const std::string& name, const std::string& password,
                              int64_t now);
// The account a "token" header names, if it is a valid, unexpired cloud token (never a team one).
std::optional<CloudSession> authenticateCloud(db::Connection& connection, const std::optional<std::string>& token,
                                              int64_t now);
void renewCloudToken(db::Connection& connection, const std::string& tokenHash, int64_t now);
void revokeCloudToken(db::Connection& connection, const std::string& tokenHash);
