// Every team-server operation of TeamManager: its URL and body.
#include "game/MyTeam/protocol/paths.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"

namespace {

using namespace MyTeam::paths;

// Ids and limits become decimal digits with at most a minus sign, so they can join a URL without
// queryValue.
std::string number(int32_t value) { return std::to_string(value); }

}  // namespace

void TeamManager::GetUserInfo(Action action, FailAction failAction) {
  _Get(url(USER_INFO_ME), std::move(action), std::move(failAction));
}

void TeamManager::GetTeamListRequest(Action action, int32_t limit, const std::string& name) {
  // The name is free text and has to be encoded: "a&b" is sent as "a%26b" and cannot start a
  // parameter of its own. An empty name still sends "keyWord=". This request asks for page 0,
  // while the other paged requests here ask for page 1.
  _Get(url(TEAM_LIST) + "?pageNo=0&limit=" + number(limit) + "&keyWord=" + queryValue(name), std::move(action),
       nullptr);
}

void TeamManager::GetUserListRequest(int32_t limit, Action action) {
  _Get(url(USER_LIST) + "?pageNo=1&limit=" + number(limit), std::move(action), nullptr);
}

void TeamManager::CreateTeamRequest(const MyTeam::TeamData& team, Action action, FailAction fildAction) {
  // The record is turned into text before _Post starts, so `team` need only live until this call
  // returns, not until the answer comes.
  _Post(url(TEAM_SAVE), MyTeam::toText(team), std::move(action), std::move(fildAction));
}

void TeamManager::GetTeamInfo(int32_t teamId, Action action, FailAction failAction) {
  // The id follows the path directly, so TEAM_INFO has to end with its own separator. The other
  // paths that take an id this way rely on the same rule.
  _Get(url(TEAM_INFO) + number(teamId), std::move(action), std::move(failAction));
}

void TeamManager::GetTeamUserList(int32_t teamId, Action action) {
  // Page and limit are fixed, so one call asks for at most 50 members and there is no way to ask
  // for the rest.
  _Get(url(TEAM_MEMBERS) + "?teamId=" + number(teamId) + "&pageNo=1&limit=50", std::move(action), nullptr);
}

void TeamManager::UserJoinTeam(const MyTeam::JoinTeamInfo& info, Action action, FailAction failAction) {
  _Post(url(TEAM_JOIN), MyTeam::toText(info), std::move(action), std::move(failAction));
}

void TeamManager::UpdateTeamInfo(int32_t teamId, const MyTeam::UpdateTeamInfo& info, Action action,
                                 FailAction failAction) {
  _Post(url(TEAM_UPDATE) + number(teamId), MyTeam::toText(info), std::move(action), std::move(failAction));
}

void TeamManager::UpdateUserInfo(const MyTeam::UpdateUserInfo& info, Action action) {
  _Post(url(USER_UPDATE), MyTeam::toText(info), std::move(action), nullptr);
}

void TeamManager::UpdateGoldenPass(int32_t isGoldenPass) {
  UserManager& users = UserManager::Instance();
  // This is a reference into the live record, not a copy, so the assignment below is what SaveData
  // writes.
  MyTeam::UserInfo& me = users.GetUserInfo();
  me.isGoldenPass = isGoldenPass;
  // Saving comes before sending, so the local value is kept whatever becomes of the request.
  users.SaveData();
  // The update record carries country and name as well, so their current values are sent along
  // with the changed pass. No callback is given, so the outcome is not reported.
  UpdateUserInfo(MyTeam::UpdateUserInfo{me.country, me.name, isGoldenPass}, nullptr);
}

// Neither the URL nor the body names a team or user.
void TeamManager::LeaveTeam(Action action) { _Post(url(TEAM_LEAVE), std::nullopt, std::move(action), nullptr); }

void TeamManager::GetLessFiftyRequest(Action action) { _Get(url(TEAM_RANDOM), std::move(action), nullptr); }

void TeamManager::UpdateLevel(int32_t level) {
  _Post(url(USER_UPDATE_LEVEL), MyTeam::toText(MyTeam::UpdateLevel{level}), nullptr, nullptr);
}

void TeamManager::ActivationTheRobot() { _Post(url(ROBOT), "123", nullptr, nullptr); }

void TeamManager::UpdateHelps(int32_t helps) {
  _Post(url(USER_UPDATE_HELPS), MyTeam::toText(MyTeam::UpdateHelps{helps}), nullptr, nullptr);
}

void TeamManager::GetTeamChatList(int32_t teamId, Action action) {
  // The id belongs to the path here, so the query starts after it: team 12 gives CHAT_LIST
  // followed by "12?pageNo=1&limit=30".
  _Get(url(CHAT_LIST) + number(teamId) + "?pageNo=1&limit=30", std::move(action), nullptr);
}

void TeamManager::SaveChatInfo(const MyTeam::ChatInfo& info, Action action) {
  _Post(url(CHAT_SAVE), MyTeam::toText(info), std::move(action), nullptr);
}

void TeamManager::GetTeamLivesList(int32_t teamId, Action action) {
  _Get(url(LIVES_LIST) + "?pageNo=1&limit=30&teamId=" + number(teamId), std::move(action), nullptr);
}

void TeamManager::SaveLivesInfo(const MyTeam::LivesInfo& info, Action action, FailAction failAction) {
  _Post(url(LIVES_SAVE), MyTeam::toText(info), std::move(action), std::move(failAction));
}

void TeamManager::GetLivesHelps(int32_t livesId, Action action) {
  // The id sits between two path parts. The suffix is made a std::string because + does not join a
  // std::string with a string_view.
  _Get(url(LIVES_PREFIX) + number(livesId) + std::string(LIVES_HELPS_SUFFIX), std::move(action), nullptr);
}

void TeamManager::SetLivesHelp(int32_t livesId, Action action, FailAction failAction) {
  // This differs from GetLivesHelps by the POST and by the singular HELP suffix; mixing up the two
  // constants would still compile.
  _Post(url(LIVES_PREFIX) + number(livesId) + std::string(LIVES_HELP_SUFFIX), std::nullopt, std::move(action),
        std::move(failAction));
}

void TeamManager::DeleteLives(int32_t livesId, Action action) {
  _Post(url(LIVES_DELETE) + number(livesId), std::nullopt, std::move(action), nullptr);
}

void TeamManager::KickOut(int32_t userId, Action action, FailAction failAction) {
  _Post(url(TEAM_KICK_OUT), MyTeam::toText(MyTeam::KickOutUser{userId}), std::move(action), std::move(failAction));
}

void TeamManager::GetUserById(int32_t id, Action action, FailAction failAction) {
  _Get(url(USER_INFO) + number(id), std::move(action), std::move(failAction));
}

void TeamManager::GetSkyRaceList(Action action, FailAction failAction) {
  // Although it reads a list, this is a POST with its parameter in the URL and no body. It
  // therefore does not wait for a token as the GET lists do.
  _Post(url(ACTIVITY_LIST) + "?activityType=SKY_RACE", std::nullopt, std::move(action), std::move(failAction));
}

void TeamManager::GetUsersByIds(const std::string& ids, Action action, FailAction failAction) {
  // The whole list is encoded as one value, so "5,9" is sent as "5%2C9".
  _Get(url(USERS_BY_IDS) + "?userIds=" + queryValue(ids), std::move(action), std::move(failAction));
}

void TeamManager::GetTeamOrderList(int32_t teamId, Action action) {
  _Get(url(ORDER_LIST) + number(teamId) + "?pageNo=1&limit=30", std::move(action), nullptr);
}

void TeamManager::CreateOrderInfo(const std::string& remark, Action action, FailAction failAction) {
  MyTeam::OrderCreateData info;
  info.amount = 1;
  info.orderType = "GIFT_BAG";
  info.remark = remark;
  // Passing the record selects the other overload, so this does not call itself. The local `info`
  // may end with this function because that overload turns it into text before returning.
  CreateOrderInfo(info, std::move(action), std::move(failAction));
}

void TeamManager::CreateOrderInfo(const MyTeam::OrderCreateData& info, Action action, FailAction failAction) {
  _Post(url(ORDER_SAVE), MyTeam::toText(info), std::move(action), std::move(failAction));
}
