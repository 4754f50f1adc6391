#include "game/MyTeam/team_manager.h"

#include <cctype>
#include <chrono>
#include <future>
#include <memory>

#include "engine/http.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/scheduler.h"
#include "game/MyTeam/device_id.h"
#include "game/MyTeam/team_manager_answer.h"
#include "game/MyTeam/protocol/paths.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/user_manager.h"
#include "game/services/debug_mgr.h"
#include "game/state/run_values.h"

namespace {

std::optional<std::string>& addressForThisRun() { return RunState::values.teamServerAddress; }

std::string configuredAddress() {
  std::string address = addressForThisRun() ? *addressForThisRun()
                                            : engine::Prefs::global().getString(TeamManager::SERVER_ADDRESS_KEY);
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

engine::HttpRequest jsonRequest(const char* method, const std::string& url, const std::string& token) {
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}, {"token", token}};
  request.maxBodyBytes = MAX_TEAM_ANSWER_BYTES;
  return request;
}

}  // namespace

TeamManager::TeamManager() : server_address(configuredAddress()) {}

void TeamManager::setServerAddress(std::optional<std::string> address) { addressForThisRun() = std::move(address); }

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
  isConnect = true;
  token.clear();
  if (config.userInfo->googleId.empty()) config.userInfo->googleId = GetDeviceId();
  std::string body = MyTeam::toText(MyTeam::Identity{config.userInfo->googleId});
  DebugMgr::Log("获取新的token");
  post(url(MyTeam::paths::LOGIN), body, [this](const std::string&, const TeamAnswerRead& read) { TokenAction(read); },
       [this] { isConnect = false; });
}

void TeamManager::TokenAction(const TeamAnswerRead& read) {
  MyTeam::TokenResponse response = read.login.value_or(MyTeam::TokenResponse{});
  if (!read.login) DebugMgr::LogError("team login answer: " + read.problem);
  DebugMgr::Log("获取token成功");
  token = response.data.token;
  UserManager::Instance().SaveData();
  isConnect = false;
}

bool TeamManager::refuseWithoutServer(const FailAction& failAction) const {
  if (!server_address.empty()) return false;
  // A player without a configured team server plays on alone: nothing is sent.
  engine::log::errorOnce("team:no-server", "team: no team server configured (preference \"server_address\")");
  if (failAction) failAction();
  return true;
}

void TeamManager::_Get(const std::string& url, Action action, FailAction fialAction) {
  if (refuseWithoutServer(fialAction)) return;
  bool waitLogged = false;
  engine::Scheduler::global().everyFrame(node(), [this, url, action, fialAction, waitLogged](float) mutable {
    if (token.empty()) {
      if (!waitLogged) DebugMgr::Log("token为空时,先等待请求token完成");
      waitLogged = true;
      return true;  // look again next frame
    }
    engine::Http::global().send(
        node(), jsonRequest("GET", url, token), [this, action, fialAction](const engine::HttpResponse& response) {
          if (!response.ok || response.status >= 400) {
            DebugMgr::LogError(response.error + "\n" + response.body);
            if (fialAction) fialAction();
            return;
          }
          readOffFrame(response.body, [action, fialAction](const std::string& body, const TeamAnswerRead& read) {
            if (!read.refusal.empty()) {
              DebugMgr::LogError(read.refusal);
              if (fialAction) fialAction();
              return;
            }
            if (action) action(body);
          });
        });
    return false;
  });
}

void TeamManager::_Post(const std::string& url, std::optional<std::string> data, Action action,
                        FailAction fildAction) {
  post(url, std::move(data), [action](const std::string& body, const TeamAnswerRead&) {
    if (action) action(body);
  }, std::move(fildAction));
}

void TeamManager::post(const std::string& url, std::optional<std::string> data, AnswerAction then,
                       FailAction fildAction) {
  if (refuseWithoutServer(fildAction)) return;
  engine::HttpRequest request = jsonRequest("POST", url, token);
  request.body = data.value_or("");
  engine::Http::global().send(node(), request, [this, then, fildAction](const engine::HttpResponse& response) {
    if (!response.ok || response.status >= 400) {
      if (fildAction) fildAction();
      return;
    }
    readOffFrame(response.body, [this, then, fildAction](const std::string& body, const TeamAnswerRead& read) {
      if (!read.refusal.empty()) {
        if (fildAction) fildAction();
        return;
      }
      // Not an envelope: no login to start, the caller still gets the body.
      reqdata = read.envelope.value_or(MyTeam::reqdata{});
      if (reqdata.code == 401) GetTokenRequest();
      then(body, read);
    });
  });
}

void TeamManager::readOffFrame(std::string body, AnswerAction then) {
  auto text = std::make_shared<const std::string>(std::move(body));
  auto reading = std::make_shared<std::future<TeamAnswerRead>>(
      std::async(std::launch::async, [text] { return readTeamAnswer(*text); }));
  engine::Scheduler::global().everyFrame(node(), [text, reading, then](float) {
    if (reading->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    then(*text, reading->get());
    return false;
  });
}

std::string queryValue(const std::string& text) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += DIGITS[c >> 4];
      out += DIGITS[c & 0xF];
    }
  }
  return out;
}
