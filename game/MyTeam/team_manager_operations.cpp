// Every team-server operation of TeamManager: its URL, its body and what it
// reads from the answer.
#include "game/MyTeam/protocol/paths.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/team_answer_readers.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "game/services/debug_mgr.h"

namespace {

using namespace MyTeam::paths;
using TM = TeamManager;

std::string number(int32_t value) { return std::to_string(value); }

// Turns a caller's typed action into the std::any form a Call stores. The cast result is used
// directly, so T must be exactly the type the operation's reader puts in the any. An empty action
// gives a null function, because a wrapper around it would throw when called.
template <class T>
std::function<void(const std::any&)> typed(TM::Done<T> action) {
  if (!action) return nullptr;
  return [action = std::move(action)](const std::any& value) { action(*std::any_cast<T>(&value)); };
}

// A feed list: the entries left out are logged here, on the main thread, and the caller gets the rest.
template <class T>
std::function<void(const std::any&)> feed(const char* operation, TM::Done<std::vector<T>> action) {
  // Unlike typed, this builds a wrapper even for an empty action, so skipped entries are logged
  // when nobody wants the list. It keeps operation as a bare pointer, so callers must pass a
  // string literal or something else that outlives the request.
  return [operation, action = std::move(action)](const std::any& value) {
    const auto& read = *std::any_cast<FeedEntries<T>>(&value);
    for (const std::string& why : read.skipped)
      DebugMgr::LogError(std::string("team ") + operation + ": skipped a malformed " + why);
    if (action) action(read.entries);
  };
}

// For operations whose success is the whole answer: the value is dropped and only the fact of
// success is passed on.
std::function<void(const std::any&)> untyped(TM::Action action) {
  if (!action) return nullptr;
  return [action = std::move(action)](const std::any&) { action(); };
}

// A request nobody waits for.
TM::Call unheard(const char* operation, std::string url, std::optional<std::string> body = std::nullopt) {
  // Leaves done, fail and owner null, so a caller gets no sign of success or failure and must not
  // depend on either.
  return {.operation = operation, .url = std::move(url), .body = std::move(body)};
}

}  // namespace

void TM::GetUserInfo(engine::Node* owner, Done<MyTeam::UserInfo> action, FailAction failAction) {
  _Get({"GetUserInfo", url(USER_INFO_ME), std::nullopt, {.read = TeamRead::recordWith<MyTeam::UserInfo>({"id"})},
        typed(std::move(action)), std::move(failAction), owner});
}

// A limit of 20 and the name "sky" give "?pageNo=0&limit=20&keyWord=sky". The name is free text,
// so it goes through queryValue before it joins the URL.
void TM::GetTeamListRequest(engine::Node* owner, Done<std::vector<MyTeam::TeamData>> action, int32_t limit,
                            const std::string& name, FailAction failAction) {
  _Get({"GetTeamListRequest", url(TEAM_LIST) + "?pageNo=0&limit=" + number(limit) + "&keyWord=" + queryValue(name),
        std::nullopt, {.read = TeamRead::list<MyTeam::TeamData>}, typed(std::move(action)), std::move(failAction),
        owner});
}

// There is no fail action: after a failure the caller hears nothing, so it must not wait on this
// call to end a loading state.
void TM::GetUserListRequest(engine::Node* owner, int32_t limit, Done<std::vector<MyTeam::UserInfo>> action) {
  _Get({"GetUserListRequest", url(USER_LIST) + "?pageNo=1&limit=" + number(limit), std::nullopt,
        {.read = TeamRead::list<MyTeam::UserInfo>}, typed(std::move(action)), nullptr, owner});
}

// Sends the whole team as the body. The caller should go on with the record from the answer, since
// that one carries the server's id.
void TM::CreateTeamRequest(engine::Node* owner, const MyTeam::TeamData& team, Done<MyTeam::TeamData> action,
                           FailAction fildAction) {
  _Post({"CreateTeamRequest", url(TEAM_SAVE), MyTeam::toText(team),
         {.read = TeamRead::recordWith<MyTeam::TeamData>({"id"})}, typed(std::move(action)), std::move(fildAction),
         owner});
}

// An empty optional arrives through action, not failAction: it says the server has no such team
// for the player, while failAction says the question was not answered. Callers need to keep the
// two apart.
void TM::GetTeamInfo(engine::Node* owner, int32_t teamId, Done<std::optional<MyTeam::TeamData>> action,
                     FailAction failAction) {
  _Get({"GetTeamInfo", url(TEAM_INFO) + number(teamId), std::nullopt,
        {.read = TeamRead::recordOrNone<MyTeam::TeamData>}, typed(std::move(action)), std::move(failAction), owner});
}

// One page of 50 holds a whole team, as TeamListItem::FULL_TEAM is also 50. If that number grows,
// this limit has to grow with it.
void TM::GetTeamUserList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::UserInfo>> action,
                         FailAction failAction) {
  _Get({"GetTeamUserList", url(TEAM_MEMBERS) + "?teamId=" + number(teamId) + "&pageNo=1&limit=50", std::nullopt,
        {.read = TeamRead::list<MyTeam::UserInfo>}, typed(std::move(action)), std::move(failAction), owner});
}

// Code 0 is not enough here: msg must be "success" too. An answer with code 0 and another msg goes
// to failAction, so the caller does not record a join that was turned down.
void TM::UserJoinTeam(engine::Node* owner, const MyTeam::JoinTeamInfo& info, Done<MyTeam::UserInfo> action,
                      FailAction failAction) {
  _Post({"UserJoinTeam", url(TEAM_JOIN), MyTeam::toText(info),
         {.read = TeamRead::record<MyTeam::UserInfo>, .needsSuccessMsg = true}, typed(std::move(action)),
         std::move(failAction), owner});
}

// The empty shape reads nothing, so code 0 is success whatever "data" holds. The team's id goes in
// the path and the changes in the body.
void TM::UpdateTeamInfo(engine::Node* owner, int32_t teamId, const MyTeam::UpdateTeamInfo& info, Action action,
                        FailAction failAction) {
  _Post({"UpdateTeamInfo", url(TEAM_UPDATE) + number(teamId), MyTeam::toText(info), {}, untyped(std::move(action)),
         std::move(failAction), owner});
}

void TM::UpdateUserInfo(const MyTeam::UpdateUserInfo& info) {
  _Post(unheard("UpdateUserInfo", url(USER_UPDATE), MyTeam::toText(info)));
}

// The reference changes the player's own record, which is saved before the request goes out. As
// nobody hears the outcome, the local value stays even when the server never gets it.
void TM::UpdateGoldenPass(int32_t isGoldenPass) {
  UserManager& users = UserManager::Instance();
  MyTeam::UserInfo& me = users.GetUserInfo();
  me.isGoldenPass = isGoldenPass;
  users.SaveData();
  // The update has no form for the pass alone, so the current country and name go along with it.
  UpdateUserInfo(MyTeam::UpdateUserInfo{me.country, me.name, isGoldenPass});
}

// Sends no body and names no team. The player's record is not changed here; that is left to the
// caller's action.
void TM::LeaveTeam(engine::Node* owner, Action action, FailAction failAction) {
  _Post({"LeaveTeam", url(TEAM_LEAVE), std::nullopt, {}, untyped(std::move(action)), std::move(failAction), owner});
}

// Sends no page, limit or name, and does not filter what comes back: TeamJoinView drops full teams
// itself.
void TM::GetLessFiftyRequest(engine::Node* owner, Done<std::vector<MyTeam::TeamData>> action,
                             FailAction failAction) {
  _Get({"GetLessFiftyRequest", url(TEAM_RANDOM), std::nullopt, {.read = TeamRead::array<MyTeam::TeamData>},
        typed(std::move(action)), std::move(failAction), owner});
}

void TM::UpdateLevel(int32_t level) {
  _Post(unheard("UpdateLevel", url(USER_UPDATE_LEVEL), MyTeam::toText(MyTeam::UpdateLevel{level})));
}

void TM::ActivationTheRobot() { _Post(unheard("ActivationTheRobot", url(ROBOT), "123")); }

void TM::UpdateHelps(int32_t helps) {
  _Post(unheard("UpdateHelps", url(USER_UPDATE_HELPS), MyTeam::toText(MyTeam::UpdateHelps{helps})));
}

// Asks for the first page of 30 messages. A malformed entry is left out and logged by feed, so one
// bad message does not cost the player the whole chat.
void TM::GetTeamChatList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::ChatInfo>> action,
                         FailAction failAction) {
  _Get({"GetTeamChatList", url(CHAT_LIST) + number(teamId) + "?pageNo=1&limit=30", std::nullopt,
        {.read = TeamRead::feedList<MyTeam::ChatInfo>}, feed("GetTeamChatList", std::move(action)), std::move(failAction),
        owner});
}

// Both "id" and "time" must come back, as the server assigns them; a saved message whose answer
// lacks either is reported as a failure.
void TM::SaveChatInfo(engine::Node* owner, const MyTeam::ChatInfo& info, Done<MyTeam::ChatInfo> action,
                      FailAction failAction) {
  _Post({"SaveChatInfo", url(CHAT_SAVE), MyTeam::toText(info),
         {.read = TeamRead::recordWith<MyTeam::ChatInfo>({"id", "time"})}, typed(std::move(action)),
         std::move(failAction), owner});
}

// The team id is a query value here, while the chat and order lists put it in the path, so the
// URLs cannot be built by one shared pattern.
void TM::GetTeamLivesList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::LivesInfo>> action,
                          FailAction failAction) {
  _Get({"GetTeamLivesList", url(LIVES_LIST) + "?pageNo=1&limit=30&teamId=" + number(teamId), std::nullopt,
        {.read = TeamRead::feedList<MyTeam::LivesInfo>}, feed("GetTeamLivesList", std::move(action)), std::move(failAction),
        owner});
}

// The answer must name the "id" of the saved request; without it the call fails even with code 0.
void TM::SaveLivesInfo(engine::Node* owner, const MyTeam::LivesInfo& info, Done<MyTeam::LivesInfo> action,
                       FailAction failAction) {
  _Post({"SaveLivesInfo", url(LIVES_SAVE), MyTeam::toText(info),
         {.read = TeamRead::recordWith<MyTeam::LivesInfo>({"id"})}, typed(std::move(action)), std::move(failAction),
         owner});
}

// The id sits between the two path parts. The suffix here differs by one letter from the one in
// SetLivesHelp: this call lists the helps, that one gives a help.
void TM::GetLivesHelps(engine::Node* owner, int32_t livesId, Done<std::vector<MyTeam::HelpInfo>> action,
                       FailAction failAction) {
  _Get({"GetLivesHelps", url(LIVES_PREFIX) + number(livesId) + std::string(LIVES_HELPS_SUFFIX), std::nullopt,
        {.read = TeamRead::array<MyTeam::HelpInfo>}, typed(std::move(action)), std::move(failAction), owner});
}

void TM::SetLivesHelp(engine::Node* owner, int32_t livesId, Done<bool> action, FailAction failAction) {
  // Code 500 answers a help the server did not count: the caller still counts it as given.
  constexpr int32_t NOT_COUNTED = 500;
  // With alsoSuccess both code 0 and code 500 reach done, and any other code except 401 goes to
  // failAction. No reader is set, since the code alone is the answer.
  Call call{"SetLivesHelp", url(LIVES_PREFIX) + number(livesId) + std::string(LIVES_HELP_SUFFIX), std::nullopt,
            {.alsoSuccess = NOT_COUNTED}, nullptr, std::move(failAction), owner};
  // The any carries nothing here, so the code is taken from the member reqdata: 0 gives true, 500
  // gives false. That member holds the last answer read, so the test has to stay in the callback
  // itself and not be put off to a later frame.
  if (action)
    call.done = [this, action = std::move(action)](const std::any&) { action(reqdata.code != NOT_COUNTED); };
  _Post(std::move(call));
}

void TM::DeleteLives(int32_t livesId) { _Post(unheard("DeleteLives", url(LIVES_DELETE) + number(livesId))); }

// Only the member's user id is sent, not the team's. Updating the list on screen is left to the
// caller's action.
void TM::KickOut(engine::Node* owner, int32_t userId, Action action, FailAction failAction) {
  _Post({"KickOut", url(TEAM_KICK_OUT), MyTeam::toText(MyTeam::KickOutUser{userId}), {}, untyped(std::move(action)),
         std::move(failAction), owner});
}

void TM::GetUserById(engine::Node* owner, int32_t id, Done<MyTeam::UserInfo> action, FailAction failAction) {
  _Get({"GetUserById", url(USER_INFO) + number(id), std::nullopt, {.read = TeamRead::record<MyTeam::UserInfo>},
        typed(std::move(action)), std::move(failAction), owner});
}

// Goes out as a POST although it only reads, so it does not wait for a token as a GET would. The
// reader passes "data" on unchecked, null included when it is absent, so the caller has to check
// the shape itself.
void TM::GetSkyRaceList(engine::Node* owner, Done<MyTeam::Json> action, FailAction failAction) {
  _Post({"GetSkyRaceList", url(ACTIVITY_LIST) + "?activityType=SKY_RACE", std::nullopt,
         {.read = [](const MyTeam::Json& data) { return std::any(data); }}, typed(std::move(action)),
         std::move(failAction), owner});
}

// ids is ready-made text holding all the ids, passed through queryValue as one value. A player the
// server leaves out is simply not in the list, so match the results by id and not by position.
void TM::GetUsersByIds(engine::Node* owner, const std::string& ids, Done<std::vector<MyTeam::UserInfo>> action,
                       FailAction failAction) {
  _Get({"GetUsersByIds", url(USERS_BY_IDS) + "?userIds=" + queryValue(ids), std::nullopt,
        {.read = TeamRead::list<MyTeam::UserInfo>}, typed(std::move(action)), std::move(failAction), owner});
}

// Works as the chat list does: the first 30 entries, with malformed ones logged and skipped.
void TM::GetTeamOrderList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::OrderInfo>> action,
                          FailAction failAction) {
  _Get({"GetTeamOrderList", url(ORDER_LIST) + number(teamId) + "?pageNo=1&limit=30", std::nullopt,
        {.read = TeamRead::feedList<MyTeam::OrderInfo>}, feed("GetTeamOrderList", std::move(action)), std::move(failAction),
        owner});
}

// Fills in an order for one gift bag and leaves the request to the other overload, so both kinds
// of order share one URL and one rule for success.
void TM::CreateOrderInfo(engine::Node* owner, const std::string& remark, Action action, FailAction failAction) {
  MyTeam::OrderCreateData info;
  info.amount = 1;
  info.orderType = "GIFT_BAG";
  info.remark = remark;
  CreateOrderInfo(owner, info, std::move(action), std::move(failAction));
}

// The body is turned into text before this returns, so info need not outlive the call; the
// overload above relies on that when it passes a local.
void TM::CreateOrderInfo(engine::Node* owner, const MyTeam::OrderCreateData& info, Action action,
                         FailAction failAction) {
  _Post({"CreateOrderInfo", url(ORDER_SAVE), MyTeam::toText(info), {}, untyped(std::move(action)),
         std::move(failAction), owner});
}
