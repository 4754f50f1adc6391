#pragma once
// The my-team view's feed on the home screen: the player (id 5, "Me") in
// team 8, against a scripted server whose polls the test answers one at a
// time, or the real server with teammates speaking the protocol.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/MyTeam/my_team_view.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"
#include "team_page_fixture.h"

namespace team_test {

inline constexpr int32_t MY_ID = 5;
inline constexpr int32_t TEAM_ID = 8;

// Feed entries as the server writes them.
inline std::string chatJson(int32_t id, int32_t userId, const std::string& name, const std::string& text,
                            const std::string& time = "2026-03-02 09:00:00") {
  MyTeam::ChatInfo chat;
  chat.id = id;
  chat.teamId = TEAM_ID;
  chat.userId = userId;
  chat.userName = name;
  chat.descn = text;
  chat.time = time;
  return MyTeam::toText(chat);
}
inline std::string livesJson(int32_t id, int32_t userId, const std::string& name, int32_t helps,
                             const std::string& time = "2026-03-02 09:00:00") {
  MyTeam::LivesInfo lives;
  lives.id = id;
  lives.teamId = TEAM_ID;
  lives.userId = userId;
  lives.userName = name;
  lives.helpCount = helps;
  lives.time = time;
  return MyTeam::toText(lives);
}
inline std::string helpJson(int32_t id, int32_t livesId, const std::string& helper) {
  MyTeam::HelpInfo help;
  help.id = id;
  help.livesId = livesId;
  help.userName = helper;
  return MyTeam::toText(help);
}

class TeamFeedFixture : public TeamPageFixture {
 protected:
  static constexpr const char* ME = "/social_app/app/user/info/me";
  static constexpr const char* TEAM = "/social_app/app/team/info/";
  static constexpr const char* CHAT_LIST = "/social_app/app/chat/list/team/8";
  static constexpr const char* LIVES_LIST = "/social_app/app/lives/list";
  static constexpr const char* ORDER_LIST = "/social_app/app/order/list/teams/8";
  static constexpr const char* VIEW = "Scene/Canvas/PageView/content/teamPage/Myteam";
  static constexpr const char* FEED = "Scene/Canvas/PageView/content/teamPage/Myteam/feedBg/feed/content";
  const std::string unavailable = testing_support::reply("503 Service Unavailable", "");

  TeamFeedFixture() {
    DebugMgr::isDebugMode = true;  // the log lines, on the overlay's bus
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {nullptr, "feedLog"},
                                              [this](const EventPayload& p) { logged.push_back(std::get<std::string>(p)); });
  }
  ~TeamFeedFixture() override { EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {nullptr, "feedLog"}); }

  // The player in team 8 on a fresh stub, the team page open; its first poll gets these lists.
  void openFeed(const std::string& chats = "[]", const std::string& lives = "[]") {
    scriptTeam();
    answerPoll(chats, lives);
    openTeamPage(25);
    ASSERT_TRUE(settle());
  }
  // A fresh stub that has the player in team 8.
  void scriptTeam() {
    useStub();
    player().name = "Me";
    stub->then(ME, ok(R"({"id":5,"teamId":8,"isLeader":0})"));
    stub->then(TEAM, ok(R"({"id":8,"teamName":"Garden","capacity":3,"image":"teamlogo_pattern_bee01"})"));
  }
  // The lists the next poll gets (JSON arrays, or whole answers).
  void answerPoll(const std::string& chats, const std::string& lives) {
    stub->then(CHAT_LIST, chats.rfind("HTTP/", 0) == 0 ? chats : paged(chats));
    stub->then(LIVES_LIST, lives.rfind("HTTP/", 0) == 0 ? lives : paged(lives));
    stub->then(ORDER_LIST, paged("[]"));
  }
  // The poll 10 s on, answered.
  void nextPoll() {
    app.advance(MyTeamView::POLL_INTERVAL);
    ASSERT_TRUE(settle());
  }

  MyTeamView* view() {
    engine::Node* n = app.find(VIEW);
    return n ? n->getComponent<MyTeamView>() : nullptr;
  }
  engine::Node* card(const std::string& name) { return app.find(std::string(FEED) + "/" + name); }
  // The names of the feed's cards that show, top to bottom.
  std::vector<std::string> shownCards() {
    std::vector<std::pair<float, std::string>> cards;
    if (engine::Node* content = app.find(FEED))
      for (const auto& child : content->children())
        if (!child->isDestroyed() && child->active()) cards.emplace_back(-child->position().y, child->name());
    std::sort(cards.begin(), cards.end());
    std::vector<std::string> names;
    for (const auto& [y, name] : cards) names.push_back(name);
    return names;
  }
  std::string cardText(const std::string& name, const std::string& path) { return text(std::string(FEED) + "/" + name + "/" + path); }
  // The body of the first request the stub read whose request line starts with `start`.
  std::string body(const std::string& start) {
    for (const std::string& request : stub->requests())
      if (request.rfind(start, 0) == 0) return request.substr(request.find("\r\n\r\n") + 4);
    return "";
  }
  std::string toast() {
    engine::Node* shown = popup("noadtxt");
    auto* label = shown ? shown->find<engine::Text>("Text") : nullptr;
    return label ? label->text() : "";
  }
  // The last value fired on `event` while `run` ran (-1: none).
  int32_t lastFired(const char* event, const std::function<void()>& run) {
    int32_t last = -1;
    EventManager::Instance().AddEventListener(event, {nullptr, "feedTest"}, [&](const EventPayload& p) {
      if (const auto* v = std::get_if<int32_t>(&p)) last = *v;
    });
    run();
    EventManager::Instance().RemoveEventListener(event, {nullptr, "feedTest"});
    return last;
  }
  bool wasLogged(const std::string& part) const {
    return std::any_of(logged.begin(), logged.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  std::vector<std::string> logged;
};

}  // namespace team_test
