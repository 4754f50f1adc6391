#pragma once
// The team service (and the cloud save's, below "/social_app/cloud/"):
// routes each request under "/social_app" to its operation, signs the
// player in by their token, runs the operation in its
// transaction and answers the envelope. A path that is not the protocol gets
// HTTP 404 (405 for a known path with another method). When the database is
// in trouble the answer is code 503 with "database trouble: " and what it is.
#include <optional>
#include <string>

#include "server/api.h"
#include "server/clock.h"
#include "server/db/database.h"
#include "server/signup_limit.h"

class TeamService {
 public:
  TeamService(db::Database& database, const Clock& clock, SignupLimitSettings signups = {})
      : database_(database), clock_(clock), signups_(signups) {}

  ApiResponse handle(const ApiRequest& request) const;
  // The health check: nothing when the database can serve what a request
  // needs, else its trouble.
  std::optional<db::Trouble> trouble() const;

 private:
  db::Database& database_;
  const Clock& clock_;
  mutable SignupLimit signups_;
};
