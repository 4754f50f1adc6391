/*
 * Copies the outcome of a team change into the player's local config. The team id and leader flag
 * go into userInfo, the name and logo beside it, and SaveData() follows once these fields are set,
 * so they are stored together.
 */
#include "game/MyTeam/team_membership.h"

#include "game/MyTeam/user_manager.h"
#include "game/frame/wallet.h"
#include "game/services/debug_mgr.h"

namespace {

// Changes the config in memory only; the caller has to save afterwards.
void cacheTeam(UserConfig& config, const MyTeam::TeamData& team) {
  config.teamName = team.teamName;
  config.teamLogo = team.image;
}

}  // namespace

bool TeamMembership::created(const MyTeam::TeamData& team) {
  DebugMgr::Log(team.teamName);
  DebugMgr::Log(team.teamDescribe);
  DebugMgr::Log(std::to_string(team.id));
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  config.userInfo->teamId = team.id;
  config.userInfo->isLeader = 1;
  cacheTeam(config, team);
  users.SaveData();
  return Wallet::spend(Currency::Coin, CREATE_PRICE, WalletSource::Team);
}

void TeamMembership::joined(const MyTeam::TeamData& team, const MyTeam::UserInfo& answer) {
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  config.userInfo->teamId = team.id;
  config.userInfo->isLeader = 0;
  // The join time is taken from the server's member record, not from the device's clock.
  config.userInfo->joinTeamTime = answer.joinTeamTime;
  cacheTeam(config, team);
  users.SaveData();
}

void TeamMembership::left() {
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  // Id 0 stands for no team, and the cached name and logo are cleared along with it.
  config.userInfo->teamId = 0;
  config.userInfo->isLeader = 0;
  config.teamName.clear();
  config.teamLogo.clear();
  users.SaveData();
}
