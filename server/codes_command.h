#pragma once
// Runs `patience-server codes ...` on its database: 0 when it did what it
// was asked, 1 (with a line on `err`) when it could not (the database, a
// code that exists already or does not exist).
#include <ostream>

#include "server/server_options.h"

int runCodesCommand(const CodesCommand& command, std::ostream& out, std::ostream& err);
