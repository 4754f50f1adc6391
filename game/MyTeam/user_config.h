#pragma once
// The player's local team identity, saved whole in "/UserConfig.save": the
// login identity inside userInfo, the team state, the helps given and
// received, the last lives request. Fields keep the file's member names and
// order. The token of a login is not kept here: it is a secret and nothing
// reads it back, so the field is always written empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/MyTeam/protocol/team_records.h"
#include "game/state/nrbf_schema.h"

class UserConfig {
 public:
  bool firstLogin = false;
  std::optional<MyTeam::UserInfo> userInfo;
  std::string token;
  engine::DateTime tokenDate;
  std::optional<std::vector<int32_t>> helpList;
  std::string teamName;
  std::string teamLogo;
  std::optional<std::vector<MyTeam::HelpInfo>> helpInfoList;
  engine::DateTime requestLivesTime{0, engine::DateTimeKind::Local};
  std::optional<std::vector<int32_t>> orderList;

  bool operator==(const UserConfig&) const = default;
};

template <>
struct nrbf::Schema<MyTeam::UserInfo> {
  static constexpr std::string_view name = "MyTeam.UserInfo";
  static constexpr auto fields = std::make_tuple(
      field("country", &MyTeam::UserInfo::country), field("googleId", &MyTeam::UserInfo::googleId),
      field("id", &MyTeam::UserInfo::id), field("isGoldenPass", &MyTeam::UserInfo::isGoldenPass),
      field("isLeader", &MyTeam::UserInfo::isLeader), field("teamId", &MyTeam::UserInfo::teamId),
      field("level", &MyTeam::UserInfo::level), field("joinTeamTime", &MyTeam::UserInfo::joinTeamTime),
      field("kingSCupLevel", &MyTeam::UserInfo::kingSCupLevel),
      field("lightingFlushLevel", &MyTeam::UserInfo::lightingFlushLevel), field("name", &MyTeam::UserInfo::name),
      field("skyRaceLevel", &MyTeam::UserInfo::skyRaceLevel),
      field("teamBattleLevel", &MyTeam::UserInfo::teamBattleLevel),
      field("teamTreasureLevel", &MyTeam::UserInfo::teamTreasureLevel), field("helps", &MyTeam::UserInfo::helps));
};

template <>
struct nrbf::Schema<MyTeam::HelpInfo> {
  static constexpr std::string_view name = "MyTeam.HelpInfo";
  static constexpr auto fields = std::make_tuple(
      field("id", &MyTeam::HelpInfo::id), field("livesId", &MyTeam::HelpInfo::livesId),
      field("helpUserId", &MyTeam::HelpInfo::helpUserId), field("createTime", &MyTeam::HelpInfo::createTime),
      field("userName", &MyTeam::HelpInfo::userName), field("isUse", &MyTeam::HelpInfo::isUse));
};

template <>
struct nrbf::Schema<UserConfig> {
  static constexpr std::string_view name = "UserConfig";
  static constexpr auto fields = std::make_tuple(
      field("firstLogin", &UserConfig::firstLogin), field("userInfo", &UserConfig::userInfo),
      field("token", &UserConfig::token), field("tokenDate", &UserConfig::tokenDate),
      field("helpList", &UserConfig::helpList), field("teamName", &UserConfig::teamName),
      field("teamLogo", &UserConfig::teamLogo), field("helpInfoList", &UserConfig::helpInfoList),
      field("requestLivesTime", &UserConfig::requestLivesTime), field("orderList", &UserConfig::orderList));
};
