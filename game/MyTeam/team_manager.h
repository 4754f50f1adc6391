#pragma once
// The team server's client: logs in, holds the token, builds every request
// and hands each answer's body to the caller. Each operation starts one
// request and returns at once; GET requests wait (frame by frame) for a
// token, POST requests go out with whatever token there is, and a POST
// answered with code 401 starts a new login. An answer is checked (at most
// 1 MB, nested at most 64 deep) and read on a worker, and its callback runs
// on the main thread in a later frame. Lives for the whole run on a
// persistent node; main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/MyTeam/protocol/team_records.h"
#include "game/frame/singleton_mono_base.h"

struct TeamAnswerRead;

class TeamManager : public SingletonMonoBase<TeamManager> {
 public:
  static constexpr const char* CLASS_NAME = "TeamManager";
  // The preference key of the server's base URL (its path is "/social_app").
  static constexpr const char* SERVER_ADDRESS_KEY = "server_address";

  using Action = std::function<void(const std::string& body)>;
  using FailAction = std::function<void()>;

  TeamManager();

  // The base URL for this run instead of the preference (the command line's
  // --server-address); set before the first request.
  static void setServerAddress(std::optional<std::string> address);
  // The login identity: the game's prefix, "_" and the device's identifier.
  static std::string GetDeviceId();

  const std::string server_address;
  std::string token;
  bool isConnect = false;
  MyTeam::reqdata reqdata;

  void Init();
  void ContinueNet();
  void GetTokenRequest();

  void GetUserInfo(Action action, FailAction failAction);
  void GetTeamListRequest(Action action, int32_t limit, const std::string& name);
  void GetUserListRequest(int32_t limit, Action action);
  void CreateTeamRequest(const MyTeam::TeamData& team, Action action, FailAction fildAction);
  void GetTeamInfo(int32_t teamId, Action action, FailAction failAction);
  void GetTeamUserList(int32_t teamId, Action action);
  void UserJoinTeam(const MyTeam::JoinTeamInfo& info, Action action, FailAction failAction);
  void UpdateTeamInfo(int32_t teamId, const MyTeam::UpdateTeamInfo& info, Action action, FailAction failAction);
  void UpdateUserInfo(const MyTeam::UpdateUserInfo& info, Action action);
  void UpdateGoldenPass(int32_t isGoldenPass);
  void LeaveTeam(Action action);
  void GetLessFiftyRequest(Action action);
  void UpdateLevel(int32_t level);
  void ActivationTheRobot();
  void UpdateHelps(int32_t helps);
  void GetTeamChatList(int32_t teamId, Action action);
  void SaveChatInfo(const MyTeam::ChatInfo& info, Action action);
  void GetTeamLivesList(int32_t teamId, Action action);
  void SaveLivesInfo(const MyTeam::LivesInfo& info, Action action, FailAction failAction);
  void GetLivesHelps(int32_t livesId, Action action);
  void SetLivesHelp(int32_t livesId, Action action, FailAction failAction);
  void DeleteLives(int32_t livesId, Action action);
  void KickOut(int32_t userId, Action action, FailAction failAction);
  void GetUserById(int32_t id, Action action, FailAction failAction);
  void GetSkyRaceList(Action action, FailAction failAction);
  void GetUsersByIds(const std::string& ids, Action action, FailAction failAction);
  void GetTeamOrderList(int32_t teamId, Action action);
  void CreateOrderInfo(const std::string& remark, Action action, FailAction failAction);
  void CreateOrderInfo(const MyTeam::OrderCreateData& info, Action action, FailAction failAction);

  // The two request routines every operation uses; `url` is complete.
  void _Get(const std::string& url, Action action, FailAction fialAction);
  void _Post(const std::string& url, std::optional<std::string> data, Action action, FailAction fildAction);
  // With no server configured nothing is sent and the fail action runs at once.
  bool refuseWithoutServer(const FailAction& failAction) const;

 private:
  using AnswerAction = std::function<void(const std::string& body, const TeamAnswerRead& read)>;

  void TokenAction(const TeamAnswerRead& read);
  // The POST routine; `then` gets the body and what the worker read of it.
  void post(const std::string& url, std::optional<std::string> data, AnswerAction then, FailAction fildAction);
  // Reads `body` on a worker; `then` runs on the main thread once that is done.
  void readOffFrame(std::string body, AnswerAction then);
  // The base URL followed by `path`.
  std::string url(std::string_view path) const;
};

// `text` percent-encoded as a URL query value (letters, digits and "-._~" stay).
std::string queryValue(const std::string& text);
