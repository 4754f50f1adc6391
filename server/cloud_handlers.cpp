// The cloud save's operations: accounts (register, login, logout) and the
// JSON tree (read and write a path). Names, passwords and values are checked
// before anything is stored; a password or a token never reaches a log line,
// an answer other than its own login, or the database in clear.
#include "game/services/cloud_protocol.h"
#include "server/cloud_tree.h"
#include "server/handlers.h"
#include "server/request_input.h"

namespace handlers {
namespace {

using MyTeam::Json;
namespace protocol = CloudProtocol;

std::string textMember(const Json& body, const char* name) {
  auto it = body.find(name);
  if (it == body.end() || !it->is_string()) refuse(code::BAD_REQUEST, std::string(name) + " must be a text");
  return it->get<std::string>();
}

// The credentials of a register or login body.
std::pair<std::string, std::string> credentials(const Call& call) {
  Json body = bodyJson(call.request);
  return {textMember(body, protocol::NAME), textMember(body, protocol::PASSWORD)};
}

Reply signedIn(const CloudSignIn& signIn) {
  return success(Json{{protocol::ID, signIn.id}, {protocol::TOKEN, signIn.token}});
}

size_t depthOf(const Json& value) {
  size_t deepest = 0;
  if (value.is_structured())
    for (const Json& child : value) deepest = std::max(deepest, depthOf(child));
  return value.is_structured() ? deepest + 1 : 0;
}

std::optional<int64_t> revMember(const Json& body) {
  auto it = body.find(protocol::REV);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer() || it->get<int64_t>() < 0) refuse(code::BAD_REQUEST, "rev must be a whole number");
  return it->get<int64_t>();
}

}  // namespace

Reply cloudRegister(Call& call) {
  auto [name, password] = credentials(call);
  return signedIn(registerCloudAccount(call.database, name, password, call.now, call.signups, call.request.client));
}

Reply cloudLogin(Call& call) {
  auto [name, password] = credentials(call);
  return signedIn(loginCloudAccount(call.database, name, password, call.now));
}

Reply cloudLogout(Call& call) {
  call.database.write([&](db::Connection& c) { revokeCloudToken(c, call.cloud.tokenHash); });
  return success();
}

Reply cloudRead(Call& call) {
  auto it = call.request.query.find(protocol::PATH);
  if (it == call.request.query.end()) refuse(code::BAD_REQUEST, "path is missing");
  TreePath path = treePath(it->second, call.cloud.accountId, TreeAccess::Read);
  TreeRead read = call.database.read([&](db::Connection& c) { return readTree(c, path); });
  return success(Json{{protocol::VALUE, std::move(read.value)}, {protocol::REV, read.rev}});
}

Reply cloudWrite(Call& call) {
  // The body is the value's object: one level more than the value may nest.
  if (nestingDepth(call.request.body) > protocol::MAX_DEPTH + 1)
    refuse(code::BAD_REQUEST, "the value nests deeper than " + std::to_string(protocol::MAX_DEPTH));
  Json body = bodyJson(call.request);
  TreePath path = treePath(textMember(body, protocol::PATH), call.cloud.accountId, TreeAccess::Write);
  auto value = body.find(protocol::VALUE);
  if (value == body.end()) refuse(code::BAD_REQUEST, "value is missing (null deletes)");
  std::optional<int64_t> rev = revMember(body);
  if (MyTeam::toText(*value).size() > protocol::VALUE_MAX_BYTES)
    refuse(code::TOO_LARGE, "a value is at most 256 KB");
  if (path.below.size() + depthOf(*value) > protocol::MAX_DEPTH)
    refuse(code::BAD_REQUEST, "a player's node nests at most " + std::to_string(protocol::MAX_DEPTH) + " deep");
  int64_t newRev = call.database.write([&](db::Connection& c) { return writeTree(c, path, *value, rev); });
  return success(Json{{protocol::REV, newRev}});
}

}  // namespace handlers
