#pragma once
// The versioned schema: each version is one migration, applied in order in
// one transaction, and the version reached is kept in the database itself.
#include "server/db/database.h"

namespace db {

inline constexpr int64_t SCHEMA_VERSION = 3;

// Brings the schema up to SCHEMA_VERSION; refuses (db::Error) a database
// written by a newer server, and one without any team tables unless `create`.
void migrate(Database& database, bool create);
int64_t schemaVersion(Database& database);

}  // namespace db
