#pragma once
// `patience --dump-save FILE`: any of our save files as readable JSON, for
// support and debugging. Objects appear where they are first referenced,
// members in stream order; later references to the same object print as
// {"$ref": id}.
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/nrbf_graph.h"

// The graph as JSON: class objects as {"$type": ..., members...}, arrays as
// JSON arrays (nested per dimension), date-times as local wall-clock text.
nlohmann::ordered_json saveGraphToJson(const nrbf::Graph& graph);

// Prints the file at `path` to `out`; problems go to `err`. Returns the exit
// code: 0 when printed, 1 when the file cannot be read (a folder, a pipe, a
// file beyond the save size bound) or is not a save stream.
int dumpSaveFile(const std::string& path, std::ostream& out, std::ostream& err);
