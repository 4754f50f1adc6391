#pragma once
// Sign-in: the first login of an identity makes the player; every login
// hands out a fresh token, kept only as a hash with an expiry that each use
// pushes out again. Every other operation names its player by that token.
#include <cstdint>
#include <optional>
#include <string>

#include "game/MyTeam/protocol/team_records.h"
#include "server/account.h"
#include "server/db/database.h"
#include "server/signup_limit.h"

inline constexpr int64_t TOKEN_LIFETIME_MS = 30LL * 24 * 3600 * 1000;
// A token's expiry is pushed out at most once in this time, so polling
// players do not turn every read into a write.
inline constexpr int64_t TOKEN_RENEW_STEP_MS = 24LL * 3600 * 1000;
// The game's device identity carries 128 random bits; anything much shorter
// is guessable, and so is the player it would sign in.
inline constexpr size_t MIN_IDENTITY_CHARACTERS = 16;
inline constexpr size_t MAX_IDENTITY_CHARACTERS = 128;

// Checks the identity (refusing a bad one) and signs in. A login that would
// make a new player first takes a sign-up of the client's address from
// `signups` (when given) and is refused with code 429 when there is none.
MyTeam::TokenData login(db::Database& database, const MyTeam::Identity& identity, int64_t now,
                        SignupLimit* signups, const std::string& client);

struct Session {
  Account player;
  std::string tokenHash;
  bool renew = false;  // the expiry is due to be pushed out
};

// The player a "token" header names, if it is a valid, unexpired token.
std::optional<Session> authenticate(db::Connection& connection, const std::optional<std::string>& token,
                                    int64_t now);
void renewToken(db::Connection& connection, const std::string& tokenHash, int64_t now);
