#pragma once
// Owner of the player's team identity record (UserConfig): loaded on first
// use, changed in place, written back whole by SaveData. Main thread only.
#include <cstdint>
#include <optional>

#include "game/MyTeam/user_config.h"
#include "game/frame/base_singelton.h"

class UserManager : public BaseSingelton<UserManager> {
 public:
  static constexpr const char* FILE_NAME = "/UserConfig.save";

  // The record, loaded if needed; its helpInfoList and userInfo always exist.
  UserConfig& GetUserConfig();
  MyTeam::UserInfo& GetUserInfo();
  // Writes the whole record; logs the outcome.
  void SaveData();
  // HelpInfo entries received for the request `livesId`.
  int32_t GetLivesIdHelpCount(int32_t livesId);
  bool IsHelpUser(int32_t liveId);
  bool IsClaimOrderReward(int32_t orderId);
  // Drops the record so the next use loads again (tests use a fresh data folder each).
  void forget() { m_userConfig.reset(); }

 private:
  friend class BaseSingelton<UserManager>;
  UserManager() = default;

  void LoadGameData();
  void InitFirstData();

  std::optional<UserConfig> m_userConfig;
};
