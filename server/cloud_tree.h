#pragma once
// The cloud save's JSON tree, addressed by paths of segments
// ("users/<id>/gameData"). Each player's node "users/<id>" is one row (its
// JSON text and a revision that counts its writes), so a write replaces a
// subtree of it in one transaction; the shared node "ExchangeCode" is the
// redeem-code list, drawn from its table (redeem_codes.h) at each read (rev 0),
// read by every signed-in player and written by no client. A player reads and writes
// only their own node; every other path is refused (code 403).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/MyTeam/protocol/team_json.h"
#include "server/db/database.h"

struct TreePath {
  std::string node;                 // the row: "users/<id>" or "ExchangeCode"
  std::vector<std::string> below;   // the segments inside it
};

enum class TreeAccess { Read, Write };

// The path checked for its form (code 400) and for what `accountId` may do at it (code 403).
TreePath treePath(std::string_view text, const std::string& accountId, TreeAccess access);

struct TreeRead {
  MyTeam::Json value;  // null when nothing is there
  int64_t rev = 0;     // the node's revision (0: never written)
};
TreeRead readTree(db::Connection& connection, const TreePath& path);
// Replaces the subtree at `path` by `value` (null deletes it, and the objects
// it leaves empty); refuses a node that would grow past its limit (413) and a
// `rev` other than the node's (409). The node's new revision.
int64_t writeTree(db::Connection& connection, const TreePath& path, const MyTeam::Json& value,
                  std::optional<int64_t> rev);

// How deep `json` nests objects and arrays (a scalar: 0), read from the text
// alone, so a hostile nesting is refused before anything parses it.
size_t nestingDepth(std::string_view json);
