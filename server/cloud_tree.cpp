#include "server/cloud_tree.h"

#include <span>

#include "game/services/cloud_protocol.h"
#include "server/redeem_codes.h"
#include "server/reply.h"

namespace {

using MyTeam::Json;
namespace protocol = CloudProtocol;

constexpr db::Sql SELECT_NODE{"cloud_node_select", "SELECT value, rev FROM cloud_nodes WHERE node = $1"};
constexpr db::Sql INSERT_NODE{"cloud_node_insert", "INSERT INTO cloud_nodes (node, value, rev) VALUES ($1, $2, 1)"};
constexpr db::Sql UPDATE_NODE{"cloud_node_update",
                              "UPDATE cloud_nodes SET value = $2, rev = $3 WHERE node = $1 AND rev = $4"};

// A player's node and the segments inside it.
constexpr size_t MAX_SEGMENTS = 2 + protocol::MAX_DEPTH;

std::vector<std::string> segmentsOf(std::string_view text) {
  std::vector<std::string> segments;
  for (size_t at = 0;;) {
    size_t slash = text.find('/', at);
    std::string_view segment = text.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
    if (!protocol::validSegment(segment) || segments.size() == MAX_SEGMENTS)
      refuse(code::BAD_REQUEST, "a path is up to 34 segments of 1 to 64 letters, digits, \"_\" or \"-\", joined by \"/\"");
    segments.emplace_back(segment);
    if (slash == std::string_view::npos) return segments;
    at = slash + 1;
  }
}

const Json* childAt(const Json& node, const std::string& segment) {
  if (node.is_object()) {
    auto it = node.find(segment);
    return it == node.end() ? nullptr : &*it;
  }
  if (node.is_array() && segment.find_first_not_of("0123456789") == std::string::npos && segment.size() < 10) {
    size_t index = std::stoul(segment);
    return index < node.size() ? &node[index] : nullptr;
  }
  return nullptr;
}

bool emptyNode(const Json& node) { return node.is_null() || (node.is_object() && node.empty()); }

// Replaces what lies at `below` inside `node`; null deletes it and the objects it leaves empty.
void setAt(Json& node, std::span<const std::string> below, const Json& value) {
  if (below.empty()) {
    node = value;
    return;
  }
  if (value.is_null()) {
    if (!node.is_object() || !node.contains(below[0])) return;
    Json& child = node[below[0]];
    setAt(child, below.subspan(1), value);
    if (emptyNode(child)) node.erase(below[0]);
    return;
  }
  if (!node.is_object()) node = Json::object();
  setAt(node[below[0]], below.subspan(1), value);
}

}  // namespace

TreePath treePath(std::string_view text, const std::string& accountId, TreeAccess access) {
  std::vector<std::string> segments = segmentsOf(text);
  TreePath path;
  size_t inside = 0;
  if (segments[0] == protocol::USERS) {
    if (segments.size() < 2 || segments[1] != accountId) refuse(code::FORBIDDEN, "a player reads and writes only their own node");
    path.node = protocol::userPath(accountId);
    inside = 2;
  } else if (segments[0] == protocol::EXCHANGE_CODE) {
    if (access == TreeAccess::Write) refuse(code::FORBIDDEN, "the redeem codes are written by the server alone");
    path.node = std::string(protocol::EXCHANGE_CODE);
    inside = 1;
  } else {
    refuse(code::FORBIDDEN, "no client reads or writes there");
  }
  path.below.assign(segments.begin() + static_cast<std::ptrdiff_t>(inside), segments.end());
  return path;
}

TreeRead readTree(db::Connection& connection, const TreePath& path) {
  Json tree;
  int64_t rev = 0;
  if (path.node == protocol::EXCHANGE_CODE) {
    tree = renderCodeList(connection);
  } else {
    db::Rows rows = connection.query(SELECT_NODE, {path.node});
    if (rows.empty()) return {};
    tree = MyTeam::parseJson(rows[0].text(0));
    rev = rows[0].integer(1);
  }
  const Json* at = &tree;
  for (const std::string& segment : path.below)
    if (!(at = childAt(*at, segment))) break;
  return {at ? *at : Json(nullptr), rev};
}

int64_t writeTree(db::Connection& connection, const TreePath& path, const Json& value, std::optional<int64_t> rev) {
  db::Rows rows = connection.query(SELECT_NODE, {path.node});
  const int64_t current = rows.empty() ? 0 : rows[0].integer(1);
  if (rev && *rev != current)
    refuse(code::CONFLICT, "the node was written meanwhile: it is at rev " + std::to_string(current));
  Json tree = rows.empty() ? Json(nullptr) : MyTeam::parseJson(rows[0].text(0));
  setAt(tree, path.below, value);
  if (emptyNode(tree)) tree = nullptr;
  const std::string text = MyTeam::toText(tree);
  if (text.size() > protocol::TREE_MAX_BYTES) refuse(code::TOO_LARGE, "a player's node holds at most 1 MB");
  if (rows.empty()) {
    try {
      connection.execute(INSERT_NODE, {path.node, text});
    } catch (const db::Error& e) {
      // Made alongside: the next attempt reads it.
      if (e.kind == db::Error::Kind::Unique) throw db::Error(db::Error::Kind::Transient, e.what());
      throw;
    }
    return 1;
  }
  if (connection.execute(UPDATE_NODE, {path.node, text, current + 1, current}) == 0)
    throw db::Error(db::Error::Kind::Transient, "the node was written alongside");
  return current + 1;
}

size_t nestingDepth(std::string_view json) {
  size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : json) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}
