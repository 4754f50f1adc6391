#pragma once
// The SQLite backend: one database file in WAL mode (readers never wait for
// the writer), foreign keys on, a busy time-out, and every commit synced to
// disk before it is acknowledged. Write transactions take the write lock at
// their start, so a check and the write that depends on it cannot interleave.
// The server holds on to the file it opened (device and inode): once that is
// deleted or replaced, no write is acknowledged any more and no connection is
// opened to whatever stands at the path now.
#include <memory>
#include <string>

#include "server/db/database.h"

namespace db {

// A missing file is made only with `create`.
std::unique_ptr<Database> openSqlite(const std::string& path, size_t poolSize, bool create);

}  // namespace db
