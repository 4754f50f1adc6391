#pragma once
// The team service: routes each request under "/social_app" to its
// operation, signs the player in by their token, runs the operation in its
// transaction and answers the envelope. A path that is not the protocol gets
// HTTP 404 (405 for a known path with another method).
#include <string>

#include "server/api.h"
#include "server/clock.h"
#include "server/db/database.h"

struct Session;

class TeamService {
 public:
  TeamService(db::Database& database, const Clock& clock) : database_(database), clock_(clock) {}

  ApiResponse handle(const ApiRequest& request) const;
  // True when the database answers (the health check).
  bool healthy() const;

 private:
  void renew(const Session& session, int64_t now) const;

  db::Database& database_;
  const Clock& clock_;
};
