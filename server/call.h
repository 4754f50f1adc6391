#pragma once
// Everything one operation works with: the request, the ids in its path, the
// signed-in player as the request's transaction first saw them, the
// transaction itself (for operations that run in one) and the time.
#include <cstdint>
#include <vector>

#include "server/account.h"
#include "server/api.h"
#include "server/db/database.h"

struct Call {
  const ApiRequest& request;
  std::vector<int64_t> ids;
  db::Database& database;
  db::Connection* connection = nullptr;
  int64_t now = 0;  // ms
  Account me;

  db::Connection& db() const { return *connection; }
};
