#pragma once
// Reads any MS-NRBF stream into a graph, defensively: every length and count
// is checked against the bytes left, nesting is bounded, references are
// resolved after the end record (forward ones are the normal case), and a
// stream that cannot be read gives a clear error instead of a crash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/nrbf_graph.h"

namespace nrbf {

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;                  // set when graph is empty
  std::vector<std::string> warnings;  // readable oddities, e.g. bytes after the end record
};

ReadResult readStream(std::string_view bytes);

}  // namespace nrbf
