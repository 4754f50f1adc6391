/*
 * Holds the table of operations and finds the entry for a request's method and path. The path is
 * compared with each pattern one segment at a time, and the numbers standing where a pattern has
 * "{}" are collected in order for the handler. The search goes on past an entry whose path fits
 * but whose method does not, so the result can tell an unknown path from a wrong method.
 */
#include "server/routes.h"

#include <charconv>

#include "game/MyTeam/protocol/paths.h"
#include "game/services/cloud_protocol.h"

namespace {

using namespace MyTeam::paths;

// `path` must end in a slash, because matches() recognises an id only as the whole segment "/{}";
// `after` starts with one for the same reason.
std::string withId(std::string_view path, std::string_view after = "") {
  return std::string(path) + "{}" + std::string(after);
}

// One segment of an id: a positive 32-bit decimal number.
std::optional<int64_t> idSegment(std::string_view text) {
  // Ten digits reach at most 9999999999, which fits in 64 bits, so the conversion below cannot
  // overflow and its result needs no check. Leading zeros pass: "007" is 7.
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < 1 || value > INT32_MAX) return std::nullopt;
  return value;
}

// Matches `path` against `pattern` segment by segment, collecting the ids.
bool matches(std::string_view pattern, std::string_view path, std::vector<int64_t>& ids) {
  ids.clear();
  while (true) {
    // Each rest begins with its own slash, so the search for the next one starts at 1. For "/a/{}"
    // against "/a/42", the first round compares "/a" with "/a", the second takes 42 from "/42".
    size_t patternEnd = pattern.find('/', 1), pathEnd = path.find('/', 1);
    std::string_view want = pattern.substr(0, patternEnd), got = path.substr(0, pathEnd);
    if (want == "/{}") {
      // An empty segment has no slash to skip, and substr(1) on it would throw; the next line then
      // refuses it.
      auto id = idSegment(got.substr(got.empty() ? 0 : 1));
      if (got.empty() || got[0] != '/' || !id) return false;
      ids.push_back(*id);
    } else if (want != got) {
      return false;
    }
    // Pattern and path must run out in the same round: "/a/42/" has a segment more than "/a/{}"
    // and does not match.
    if (patternEnd == std::string_view::npos || pathEnd == std::string_view::npos)
      return patternEnd == std::string_view::npos && pathEnd == std::string_view::npos;
    pattern.remove_prefix(patternEnd);
    path.remove_prefix(pathEnd);
  }
}

}  // namespace

const std::vector<Route>& routes() {
  using namespace handlers;
  // Built on the first call and unchanged afterwards, so the Route pointers that matchRoute hands
  // out stay valid. A "{}" takes digits only, so a word in its place is never caught by an id
  // route.
  static const std::vector<Route> table = {
      {"POST", std::string(LOGIN), RouteMode::Public, login},
      {"GET", std::string(USER_INFO_ME), RouteMode::Read, infoMe},
      {"GET", withId(USER_INFO), RouteMode::Read, userById},
      {"GET", std::string(USER_LIST), RouteMode::Read, userList},
      {"GET", std::string(USERS_BY_IDS), RouteMode::Read, usersByIds},
      {"POST", std::string(USER_UPDATE), RouteMode::Write, updateUser},
      {"POST", std::string(USER_UPDATE_LEVEL), RouteMode::Write, updateLevel},
      {"POST", std::string(USER_UPDATE_HELPS), RouteMode::Write, updateHelps},
      {"POST", std::string(ROBOT), RouteMode::Own, robot},
      {"GET", std::string(TEAM_LIST), RouteMode::Read, teamList},
      {"POST", std::string(TEAM_SAVE), RouteMode::Write, createTeam},
      {"GET", withId(TEAM_INFO), RouteMode::Read, teamInfo},
      {"POST", withId(TEAM_UPDATE), RouteMode::Write, updateTeam},
      {"GET", std::string(TEAM_RANDOM), RouteMode::Read, randomTeams},
      {"POST", std::string(TEAM_KICK_OUT), RouteMode::Write, kickOut},
      {"GET", std::string(TEAM_MEMBERS), RouteMode::Read, teamMembers},
      {"POST", std::string(TEAM_JOIN), RouteMode::Write, joinTeam},
      {"POST", std::string(TEAM_LEAVE), RouteMode::Write, leaveTeam},
      {"GET", withId(CHAT_LIST), RouteMode::Read, chatList},
      {"POST", std::string(CHAT_SAVE), RouteMode::Write, saveChat},
      {"GET", std::string(LIVES_LIST), RouteMode::Read, livesList},
      {"POST", std::string(LIVES_SAVE), RouteMode::Write, saveLives},
      {"POST", withId(LIVES_DELETE), RouteMode::Write, deleteLives},
      {"GET", withId(LIVES_PREFIX, LIVES_HELPS_SUFFIX), RouteMode::Read, livesHelps},
      {"POST", withId(LIVES_PREFIX, LIVES_HELP_SUFFIX), RouteMode::Write, helpLives},
      {"GET", withId(ORDER_LIST), RouteMode::Read, orderList},
      {"POST", std::string(ORDER_SAVE), RouteMode::Write, saveOrder},
      {"POST", std::string(ACTIVITY_LIST), RouteMode::Read, activityList},
      {"POST", std::string(CloudProtocol::REGISTER), RouteMode::Public, cloudRegister},
      {"POST", std::string(CloudProtocol::LOGIN), RouteMode::Public, cloudLogin},
      {"POST", std::string(CloudProtocol::LOGOUT), RouteMode::Cloud, cloudLogout},
      {"GET", std::string(CloudProtocol::DATABASE), RouteMode::Cloud, cloudRead},
      {"POST", std::string(CloudProtocol::DATABASE), RouteMode::Cloud, cloudWrite},
      {"POST", std::string(CloudProtocol::REDEEM), RouteMode::Cloud, redeem},
  };
  return table;
}

RouteMatch matchRoute(std::string_view method, std::string_view path) {
  RouteMatch match;
  std::vector<int64_t> ids;
  for (const Route& route : routes()) {
    if (!matches(route.path, path, ids)) continue;
    // The search cannot stop at the first fitting path, as one path may stand under two methods:
    // CloudProtocol::DATABASE has an entry for GET and one for POST.
    if (route.method == method) return {&route, true, ids};
    match.route = &route;  // the path exists, with another method
  }
  // Here methodAllowed is false and `ids` is empty; `route` is null unless the path fitted an
  // entry with another method.
  return match;
}
