#pragma once
// The PostgreSQL backend over libpq: several server instances can share one
// database. Transactions run at READ COMMITTED; the statements that decide a
// race (the last team place, the third help) are guarded updates, which the
// database serialises on the row, and deadlocks or lost links are retried.
#include <memory>
#include <string>

#include "server/db/database.h"

namespace db {

// `url` is a libpq connection URI ("postgresql://user@host/db?...").
std::unique_ptr<Database> openPostgres(const std::string& url, size_t poolSize);

}  // namespace db
