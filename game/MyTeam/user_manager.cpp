/*
 * Keeps one UserConfig record in memory and answers questions about it. Every reader goes through
 * GetUserConfig, which loads the file on first use or falls back to a fresh record. Callers change
 * the record through the returned reference, and nothing reaches the disk until SaveData.
 */
#include "game/MyTeam/user_manager.h"

#include <algorithm>

#include "game/MyTeam/device_id.h"
#include "game/services/debug_mgr.h"
#include "game/state/save_file.h"

UserConfig& UserManager::GetUserConfig() {
  if (!m_userConfig) LoadGameData();
  // A loaded record may lack these two optionals. Filling them here is what lets GetUserInfo
  // dereference userInfo without a check.
  if (!m_userConfig->helpInfoList) m_userConfig->helpInfoList.emplace();
  if (!m_userConfig->userInfo) m_userConfig->userInfo.emplace();
  return *m_userConfig;
}

MyTeam::UserInfo& UserManager::GetUserInfo() { return *GetUserConfig().userInfo; }

void UserManager::SaveData() {
  UserConfig& record = GetUserConfig();
  record.token.clear();  // the token stays in memory only
  if (SaveFile::save(FILE_NAME, record)) DebugMgr::Log("Video Data Save Successful!");
  else DebugMgr::LogError(std::string("cannot write ") + SaveFile::pathOf(FILE_NAME));
}

int32_t UserManager::GetLivesIdHelpCount(int32_t livesId) {
  const auto& helps = GetUserConfig().helpInfoList;
  if (!helps) return 0;
  return static_cast<int32_t>(
      std::count_if(helps->begin(), helps->end(), [&](const MyTeam::HelpInfo& h) { return h.livesId == livesId; }));
}

bool UserManager::IsHelpUser(int32_t liveId) {
  const auto& list = GetUserConfig().helpList;
  // An absent list counts as no match, since helpList is not filled in by GetUserConfig.
  return list && std::find(list->begin(), list->end(), liveId) != list->end();
}

bool UserManager::IsClaimOrderReward(int32_t orderId) {
  const auto& list = GetUserConfig().orderList;
  return list && std::find(list->begin(), list->end(), orderId) != list->end();
}

// A file that cannot be read was set aside by SaveFile; the player starts
// with a fresh record, and the same device identity signs them in as before.
void UserManager::LoadGameData() {
  auto loaded = SaveFile::load<UserConfig>(FILE_NAME);
  if (loaded.record) m_userConfig = std::move(loaded.record);
  else InitFirstData();
}

void UserManager::InitFirstData() {
  // Starts from default fields and only in memory: a later load finds this record only if SaveData
  // ran.
  m_userConfig.emplace();
  m_userConfig->userInfo.emplace();
  m_userConfig->userInfo->googleId = teamLoginIdentity();
  m_userConfig->userInfo->name = "User001";
}
