#pragma once
// Everything one operation works with: the request, the ids in its path, the
// signed-in player as the request's transaction first saw them (or the
// cloud account), the
// transaction itself (for operations that run in one), the time, and the
// limit of new players per client address (for the login).
#include <cstdint>
#include <vector>

#include "server/account.h"
#include "server/api.h"
#include "server/cloud_account.h"
#include "server/db/database.h"
#include "server/signup_limit.h"

struct Call {
  const ApiRequest& request;
  std::vector<int64_t> ids;
  db::Database& database;
  db::Connection* connection = nullptr;
  int64_t now = 0;  // ms
  Account me;
  SignupLimit* signups = nullptr;
  CloudSession cloud;  // the cloud account signed in (the cloud's routes)

  db::Connection& db() const { return *connection; }
};
