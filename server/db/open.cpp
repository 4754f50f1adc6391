#include "server/db/database.h"
#include "server/db/postgres_database.h"
#include "server/db/schema.h"
#include "server/db/sqlite_database.h"

namespace db {

std::unique_ptr<Database> open(const std::string& url, size_t poolSize, bool create) {
  std::unique_ptr<Database> database;
  if (url.starts_with("sqlite:")) database = openSqlite(url.substr(7), poolSize, create);
  else if (url.starts_with("postgresql://") || url.starts_with("postgres://")) database = openPostgres(url, poolSize);
  // The URL itself is not repeated: it may hold a password.
  else throw Error(Error::Kind::Other, "unknown kind of database: use sqlite:FILE or postgresql://...");
  migrate(*database, create);
  return database;
}

}  // namespace db
