#pragma once
// Another player on the same team server, speaking the protocol directly
// (its own login identity and token): makes teams, joins, leaves, looks,
// chats, asks for lives and helps, so a test can put teammates around the
// player on the real screens.
#include <functional>
#include <optional>
#include <string>

#include "engine/http.h"
#include "game/MyTeam/protocol/team_json.h"

namespace team_test {

class TeamBot {
 public:
  using Wait = std::function<bool(const std::function<bool()>&)>;

  // `wait` steps the game's frames until its condition holds (the HTTP layer answers in frames).
  TeamBot(std::string baseUrl, const std::string& name, Wait wait)
      : base_(std::move(baseUrl)), identity_("android_Quillby_4_bot_" + name + "_0123456789abcdef"), wait_(std::move(wait)) {
    auto answer = call("POST", "/app/google/login", MyTeam::toText(MyTeam::Identity{identity_}));
    if (answer) token_ = (*answer)["data"]["token"].get<std::string>();
    call("POST", "/app/user/update", MyTeam::toText(MyTeam::UpdateUserInfo{"", name, 0}));
  }

  // The envelope of the answer, or nothing when none came.
  std::optional<MyTeam::Json> call(const std::string& method, const std::string& path, const std::string& body = "") {
    engine::HttpRequest request;
    request.method = method;
    request.url = base_ + path;
    request.headers = {{"Content-Type", "application/json"}, {"token", token_}};
    request.body = body;
    std::optional<engine::HttpResponse> response;
    engine::Http::global().send(nullptr, request, [&](const engine::HttpResponse& r) { response = r; });
    if (!wait_([&] { return response.has_value(); }) || !response->ok) return std::nullopt;
    return MyTeam::Json::parse(response->body, nullptr, false);
  }
  int32_t code(const std::optional<MyTeam::Json>& answer) const { return answer ? (*answer)["code"].get<int32_t>() : -1; }

  void setLevel(int32_t level) { call("POST", "/app/user/update/level", MyTeam::toText(MyTeam::UpdateLevel{level})); }
  // A new team led by the bot; its id (0 when refused).
  int32_t createTeam(const std::string& name, const std::string& type = "Open", int32_t requiredLevel = 0,
                     const std::string& logo = "teamlogo_pattern_tulip01", const std::string& description = "") {
    MyTeam::TeamData team;
    team.teamName = name;
    team.teamType = type;
    team.requiredLevel = requiredLevel;
    team.image = logo;
    team.teamDescribe = description;
    auto answer = call("POST", "/app/team/save", MyTeam::toText(team));
    return code(answer) == 0 ? (*answer)["data"]["id"].get<int32_t>() : 0;
  }
  int32_t join(int32_t teamId) {
    return code(call("POST", "/app/user/team/save", MyTeam::toText(MyTeam::JoinTeamInfo{teamId})));
  }
  int32_t leave() { return code(call("POST", "/app/user/team/leave")); }
  // The bot's own record on the server.
  MyTeam::Json me() {
    auto answer = call("GET", "/app/user/info/me");
    return answer ? (*answer)["data"] : MyTeam::Json();
  }
  MyTeam::Json team(int32_t teamId) {
    auto answer = call("GET", "/app/team/info/" + std::to_string(teamId));
    return answer ? (*answer)["data"] : MyTeam::Json();
  }

  // The team's feed: a chat message, a lives request (its id, 0 when refused), a help (the answer's code).
  int32_t say(int32_t teamId, const std::string& text) {
    MyTeam::ChatInfo chat;
    chat.teamId = teamId;
    chat.descn = text;
    return code(call("POST", "/app/chat/save", MyTeam::toText(chat)));
  }
  int32_t askLives(int32_t teamId) {
    MyTeam::LivesInfo lives;
    lives.teamId = teamId;
    auto answer = call("POST", "/app/lives/save", MyTeam::toText(lives));
    return code(answer) == 0 ? (*answer)["data"]["id"].get<int32_t>() : 0;
  }
  int32_t help(int32_t livesId) { return code(call("POST", "/app/lives/" + std::to_string(livesId) + "/help")); }
  // The "list" of the team's chat or lives requests ("chat", "lives").
  MyTeam::Json feed(const std::string& kind, int32_t teamId) {
    const std::string id = std::to_string(teamId);
    auto answer = kind == "chat" ? call("GET", "/app/chat/list/team/" + id + "?pageNo=1&limit=30")
                                 : call("GET", "/app/lives/list?pageNo=1&limit=30&teamId=" + id);
    return answer ? (*answer)["data"]["list"] : MyTeam::Json();
  }

 private:
  std::string base_;
  std::string identity_;
  Wait wait_;
  std::string token_;
};

}  // namespace team_test
