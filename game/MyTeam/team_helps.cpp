/*
 * Keeps the local books for lives requests and helps, and pays their rewards. State lives in two
 * stores: the daily count in the game data, and the request time and help lists in the user
 * config, each saved after it changes.
 */
#include "game/MyTeam/team_helps.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/wallet.h"
#include "game/state/data_manager.h"

double TeamHelps::secondsSinceRequest() {
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  const engine::DateTime now = engine::LocalClock::now();
  // With a stamp two hours ahead, the difference would be negative and the wait two hours too
  // long; restamping returns 0 and starts a normal wait.
  if (config.requestLivesTime > now) {
    config.requestLivesTime = now;
    users.SaveData();
  }
  return now.secondsSince(config.requestLivesTime);
}

void TeamHelps::requested() {
  UserManager& users = UserManager::Instance();
  users.GetUserConfig().requestLivesTime = engine::LocalClock::now();
  users.SaveData();
}

bool TeamHelps::dailyHelpsUsed() { return DataManager::GetGameData().todayHelps >= DAILY_HELPS; }

void TeamHelps::helped(int32_t liveId, bool counted) {
  // Counts toward the day's limit even when `counted` is false; that flag decides only the coins.
  DataManager::GetGameData().todayHelps += 1;
  DataManager::SetGameData();
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  if (!config.helpList) config.helpList.emplace();
  if (!users.IsHelpUser(liveId)) config.helpList->push_back(liveId);
  users.SaveData();
  if (TeamManager* team = TeamManager::Instance()) team->UpdateHelps(1);
  if (counted) Wallet::credit(Currency::Coin, HELP_COINS, WalletSource::Team);
}

bool TeamHelps::IsContansHelpId(int32_t id) {
  // The list must already exist, since it is read without a check.
  const auto& list = UserManager::Instance().GetUserConfig().helpInfoList;
  return std::any_of(list->begin(), list->end(), [id](const MyTeam::HelpInfo& h) { return h.id == id; });
}

bool TeamHelps::received(const std::vector<MyTeam::HelpInfo>& helps) {
  UserManager& users = UserManager::Instance();
  bool fresh = false;
  for (const MyTeam::HelpInfo& help : helps) {
    // Each new help is appended at once, so an id repeated within the same answer is skipped too.
    if (IsContansHelpId(help.id)) continue;
    users.GetUserConfig().helpInfoList->push_back(help);
    fresh = true;
  }
  if (!fresh) return false;
  users.SaveData();
  // One life for the whole batch: three new helps in one answer still give a single life.
  Wallet::credit(Currency::Life, 1, WalletSource::Team);
  return true;
}
