#pragma once
// The team server's client: logs in, holds the token, builds every request
// and hands each caller what it reads from the answer. Each operation starts
// one request and returns at once. Requests run on the service's own node,
// so they complete (a login, a replay) whoever asked; the callbacks are
// bound to the asking node and die with it, or to service() for record
// changes that must land after the screen closed.
//
// A request succeeds only on a 2xx answer whose envelope has code 0 and
// whose "data" holds what the caller reads; anything else fails, logged with
// the operation, the code and "msg". An answer with code 401 (or HTTP 401)
// empties the token, logs in once and sends the request once more; a second
// 401 or a failed login fails it. GET requests wait for a token (starting a
// login when none is in flight). Every request fails 10 s after it was
// issued, its wait for a token included, on the request clock. Answers are
// checked (at most 1 MB, nested at most 64 deep) and read on a worker.
// Lives for the whole run on a persistent node; main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"
#include "game/MyTeam/request_clock.h"
#include "game/MyTeam/team_manager_answer.h"
#include "game/frame/singleton_mono_base.h"
#include "game/services/server_address.h"


class TeamManager : public SingletonMonoBase<TeamManager> {
 public:
  static constexpr const char* CLASS_NAME = "TeamManager";
  // A request fails this long after it was issued, its wait for a token included.
  static constexpr std::chrono::seconds REQUEST_TIME_LIMIT{10};

  template <class T>
  using Done = std::function<void(const T&)>;
  using Action = std::function<void()>;
  using FailAction = std::function<void()>;

  TeamManager();

  // The base URL for this run instead of the preference (the command line's
  // --server-address); set before the first request.
  static void setServerAddress(std::optional<std::string> address);
  // The login identity: the game's prefix, "_" and the device's identifier.
  static std::string GetDeviceId();
  // The owner that binds callbacks to the service: they run whenever the answer comes.
  engine::Node* service() { return node(); }

  const std::string server_address;
  std::string token;
  bool isConnect = false;
  MyTeam::reqdata reqdata;  // the envelope of the last answer read

  void Init();
  void ContinueNet();
  void GetTokenRequest();

  void GetUserInfo(engine::Node* owner, Done<MyTeam::UserInfo> action, FailAction failAction);
  void GetTeamListRequest(engine::Node* owner, Done<std::vector<MyTeam::TeamData>> action, int32_t limit,
                          const std::string& name, FailAction failAction = nullptr);
  void GetUserListRequest(engine::Node* owner, int32_t limit, Done<std::vector<MyTeam::UserInfo>> action);
  // The answer holds the new team (its "id" at least).
  void CreateTeamRequest(engine::Node* owner, const MyTeam::TeamData& team, Done<MyTeam::TeamData> action,
                         FailAction fildAction);
  // No team (null or empty "data"): the player is no longer in it.
  void GetTeamInfo(engine::Node* owner, int32_t teamId, Done<std::optional<MyTeam::TeamData>> action,
                   FailAction failAction);
  void GetTeamUserList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::UserInfo>> action,
                       FailAction failAction = nullptr);
  void UserJoinTeam(engine::Node* owner, const MyTeam::JoinTeamInfo& info, Done<MyTeam::UserInfo> action,
                    FailAction failAction);
  void UpdateTeamInfo(engine::Node* owner, int32_t teamId, const MyTeam::UpdateTeamInfo& info, Action action,
                      FailAction failAction);
  void UpdateUserInfo(const MyTeam::UpdateUserInfo& info);
  void UpdateGoldenPass(int32_t isGoldenPass);
  void LeaveTeam(engine::Node* owner, Action action, FailAction failAction = nullptr);
  void GetLessFiftyRequest(engine::Node* owner, Done<std::vector<MyTeam::TeamData>> action,
                           FailAction failAction = nullptr);
  void UpdateLevel(int32_t level);
  void ActivationTheRobot();
  void UpdateHelps(int32_t helps);
  void GetTeamChatList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::ChatInfo>> action,
                       FailAction failAction = nullptr);
  // The answer names the message's "id" and "time".
  void SaveChatInfo(engine::Node* owner, const MyTeam::ChatInfo& info, Done<MyTeam::ChatInfo> action,
                    FailAction failAction = nullptr);
  void GetTeamLivesList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::LivesInfo>> action,
                        FailAction failAction = nullptr);
  void SaveLivesInfo(engine::Node* owner, const MyTeam::LivesInfo& info, Done<MyTeam::LivesInfo> action,
                     FailAction failAction);
  void GetLivesHelps(engine::Node* owner, int32_t livesId, Done<std::vector<MyTeam::HelpInfo>> action,
                     FailAction failAction = nullptr);
  // True when the help was counted; code 500 answers a help that was not.
  void SetLivesHelp(engine::Node* owner, int32_t livesId, Done<bool> action, FailAction failAction);
  void DeleteLives(int32_t livesId);
  void KickOut(engine::Node* owner, int32_t userId, Action action, FailAction failAction);
  void GetUserById(engine::Node* owner, int32_t id, Done<MyTeam::UserInfo> action, FailAction failAction);
  void GetSkyRaceList(engine::Node* owner, Done<MyTeam::Json> action, FailAction failAction);
  void GetUsersByIds(engine::Node* owner, const std::string& ids, Done<std::vector<MyTeam::UserInfo>> action,
                     FailAction failAction);
  void GetTeamOrderList(engine::Node* owner, int32_t teamId, Done<std::vector<MyTeam::OrderInfo>> action,
                        FailAction failAction = nullptr);
  void CreateOrderInfo(engine::Node* owner, const std::string& remark, Action action, FailAction failAction);
  void CreateOrderInfo(engine::Node* owner, const MyTeam::OrderCreateData& info, Action action,
                       FailAction failAction);

  // One request: where it goes, what its answer must hold and who hears it.
  struct Call {
    std::string operation = {};  // for the log ("GetUserInfo")
    std::string url = {};        // complete
    std::optional<std::string> body = {};
    AnswerShape shape = {};
    std::function<void(const std::any& value)> done = nullptr;
    FailAction fail = nullptr;
    engine::Node* owner = nullptr;  // null: nobody hears the outcome
  };
  // The two request routines every operation uses. A GET waits for a token;
  // a POST goes out with whatever token there is.
  void _Get(Call call);
  void _Post(Call call);

  // Requests issued and not yet over (tests).
  size_t requestsInFlight() const { return pending_.size(); }

 private:
  struct Pending;
  using PendingRef = std::shared_ptr<Pending>;

  // With no usable server nothing is sent and the fail action runs at once.
  bool refuseWithoutServer(const Call& call) const;
  void issue(Call call, bool isGet, bool isLogin);
  // The frame's look at every request: time limits and token waits.
  void tick();
  void send(const PendingRef& request);
  void onResponse(uint64_t id, long status, bool transportOk, const std::string& body, const std::string& error);
  void onRead(uint64_t id, TeamAnswerRead read);
  // A 401: one new login and one more try, or the end of the request.
  void unauthorized(const PendingRef& request);
  void succeed(const PendingRef& request, const std::any& value);
  void fail(const PendingRef& request, const std::string& why);
  void loginEnded(const std::string& newToken);
  // The base URL followed by `path`.
  std::string url(std::string_view path) const;

  std::map<uint64_t, PendingRef> pending_;
  uint64_t nextRequest_ = 1;
  uint64_t loginsEnded_ = 0;  // logins answered or failed, so a waiting request sees its login end
  bool ticking_ = false;
};

