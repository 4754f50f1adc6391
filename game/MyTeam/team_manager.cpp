/*
 * Handles the login and the entry points for requests. GetTokenRequest posts the player's
 * identity, and loginEnded stores the token on success or leaves it empty on failure. isConnect
 * keeps logins from overlapping, and loginsEnded_ lets waiting requests notice that one is over.
 * _Get and _Post pass their calls to the same issue routine and differ only in the GET flag.
 */
#include "game/MyTeam/team_manager.h"

#include "engine/core/log.h"
#include "game/MyTeam/device_id.h"
#include "game/MyTeam/protocol/paths.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/team_answer_readers.h"
#include "game/MyTeam/user_manager.h"
#include "game/services/debug_mgr.h"
#include "game/services/server_address.h"

// The address is const and read once here, so an override has to be set before the service is
// built.
TeamManager::TeamManager() : server_address(configuredServerAddress()) {}

void TeamManager::setServerAddress(std::optional<std::string> address) { ::setServerAddress(std::move(address)); }

std::string TeamManager::GetDeviceId() { return teamLoginIdentity(); }

std::string TeamManager::url(std::string_view path) const { return server_address + std::string(path); }

void TeamManager::Init() { GetTokenRequest(); }

void TeamManager::ContinueNet() {
  GetTokenRequest();
  DebugMgr::Log("重新登陆！！");
}

void TeamManager::GetTokenRequest() {
  if (isConnect) return;  // a login is in flight
  UserConfig& config = UserManager::Instance().GetUserConfig();
  // Set before issue, because with no usable server the fail action, and so loginEnded, runs
  // inside that call. Set afterwards, the flag would stay true and block later logins.
  isConnect = true;
  token.clear();
  // The device identity is filled in only when none is on record, so an existing one is kept.
  if (config.userInfo->googleId.empty()) config.userInfo->googleId = GetDeviceId();
  DebugMgr::Log("获取新的token");
  Call login{.operation = "GetTokenRequest",
             .url = url(MyTeam::paths::LOGIN),
             .body = MyTeam::toText(MyTeam::Identity{config.userInfo->googleId}),
             .shape = {.read = TeamRead::token},
             .done = [this](const std::any& value) { loginEnded(std::any_cast<std::string>(value)); },
             .fail = [this] { loginEnded(""); },
             .owner = service()};
  issue(std::move(login), false, true);
}

// The identity is saved with the login, never the token.
void TeamManager::loginEnded(const std::string& newToken) {
  isConnect = false;
  // Failed logins count too; otherwise a request waiting for this login could not tell that it had
  // ended.
  ++loginsEnded_;
  if (newToken.empty()) return;
  DebugMgr::Log("获取token成功");
  token = newToken;
  UserManager::Instance().SaveData();
}

bool TeamManager::refuseWithoutServer(const Call& call) const {
  const TeamAddress check = checkTeamAddress(server_address);
  if (check == TeamAddress::Usable) return false;
  // A player without a usable team server plays on alone: nothing is sent.
  engine::log::errorOnce("team:address:" + server_address, teamAddressProblem(check));
  // The fail action runs before the caller's request method returns, so callers must have their
  // state ready before they ask.
  if (call.fail) call.fail();
  return true;
}

void TeamManager::_Get(Call call) { issue(std::move(call), true, false); }

void TeamManager::_Post(Call call) { issue(std::move(call), false, false); }
