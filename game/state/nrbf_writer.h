#pragma once
// Writes a graph as an MS-NRBF stream laid out exactly as the standard .NET
// serializer lays it out: one id counter for objects, strings and libraries,
// breadth-first order of referenced objects, inline value types with negative
// ids, class metadata reused through ClassWithId, run-length coded nulls.
#include <string>

#include "game/state/nrbf_graph.h"

namespace nrbf {

// `graph.root` must be an object. Strings with the same index are one
// instance (written once, referenced afterwards); objects likewise.
std::string writeStream(const Graph& graph);

}  // namespace nrbf
