/*
 * Holds the request paths as compile-time constants that callers append to the server address.
 * Each starts with "/", so the address in front must not end with one.
 */
#pragma once
// The team service's paths, below the base URL (whose own path is
// BASE_PATH). Paths ending in "/" take a decimal id next; the two with an id
// in the middle are split around it.
#include <string_view>

namespace MyTeam::paths {

// Not repeated in the constants below: a full path reads "/social_app/app/team/list".
inline constexpr std::string_view BASE_PATH = "/social_app";

inline constexpr std::string_view LOGIN = "/app/google/login";
inline constexpr std::string_view USER_INFO_ME = "/app/user/info/me";
// Also a prefix of USER_INFO_ME, so code that matches by prefix must test that one first.
inline constexpr std::string_view USER_INFO = "/app/user/info/";
inline constexpr std::string_view USER_LIST = "/app/user/list";
inline constexpr std::string_view USERS_BY_IDS = "/app/user/list/by_ids";
// The two longer update paths begin with this text; compare it whole, not as a prefix.
inline constexpr std::string_view USER_UPDATE = "/app/user/update";
inline constexpr std::string_view USER_UPDATE_LEVEL = "/app/user/update/level";
inline constexpr std::string_view USER_UPDATE_HELPS = "/app/user/update/helps";
// The id follows directly: 7 gives "/app/user/help_by_robot/7".
inline constexpr std::string_view ROBOT = "/app/user/help_by_robot/";
inline constexpr std::string_view TEAM_LIST = "/app/team/list";
inline constexpr std::string_view TEAM_SAVE = "/app/team/save";
inline constexpr std::string_view TEAM_INFO = "/app/team/info/";
inline constexpr std::string_view TEAM_UPDATE = "/app/team/update/";
inline constexpr std::string_view TEAM_RANDOM = "/app/team/random/less/fifty";
inline constexpr std::string_view TEAM_KICK_OUT = "/app/team/kick_out";
// Members, join and leave sit under "/app/user/", unlike the other team paths.
inline constexpr std::string_view TEAM_MEMBERS = "/app/user/teams/list";
inline constexpr std::string_view TEAM_JOIN = "/app/user/team/save";
inline constexpr std::string_view TEAM_LEAVE = "/app/user/team/leave";
inline constexpr std::string_view CHAT_LIST = "/app/chat/list/team/";
inline constexpr std::string_view CHAT_SAVE = "/app/chat/save";
inline constexpr std::string_view LIVES_LIST = "/app/lives/list";
inline constexpr std::string_view LIVES_SAVE = "/app/lives/save";
// Begins with LIVES_PREFIX as well, so "delete" must not be taken for an id there.
inline constexpr std::string_view LIVES_DELETE = "/app/lives/delete/";
inline constexpr std::string_view LIVES_PREFIX = "/app/lives/";  // + id + one of the two below
// Id 12 gives "/app/lives/12/helps". The other suffix is the beginning of this one, so compare to
// the end of the path.
inline constexpr std::string_view LIVES_HELPS_SUFFIX = "/helps";
inline constexpr std::string_view LIVES_HELP_SUFFIX = "/help";
inline constexpr std::string_view ORDER_LIST = "/app/order/list/teams/";
inline constexpr std::string_view ORDER_SAVE = "/app/order/save";
inline constexpr std::string_view ACTIVITY_LIST = "/app/activity/list";

}  // namespace MyTeam::paths
