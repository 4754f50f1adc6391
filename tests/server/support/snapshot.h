#pragma once
// Every row of every table as text, to show that a refused request changed nothing.
#include <string>

#include "server/db/database.h"

namespace server_test {

std::string snapshot(db::Database& database);

}  // namespace server_test
