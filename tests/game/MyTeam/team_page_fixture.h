#pragma once
// The home screen headless with its team page, against the real team server
// on a loopback port (or a stub): opens the page at a level, steps frames
// while the network answers, and reads the page's parts.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/http.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "game/screens/home_fixture.h"
#include "game/screens/map_scenes.h"
#include "support/scratch_dir.h"
#include "support/scripted_server.h"
#include "team_bot.h"
#include "support/server_process.h"

namespace team_test {

// A stub's answer: success with `data` (JSON text), or with a page holding `list`.
inline std::string ok(const std::string& data) {
  return testing_support::reply("200 OK", R"({"msg":"success","code":0,"data":)" + data + "}");
}
inline std::string paged(const std::string& list) {
  return ok(R"({"totalCount":0,"pageSize":50,"totalPage":1,"currPage":1,"list":)" + list + "}");
}

class TeamPageFixture : public home_test::HomeFixture {
 protected:
  testing_support::ScratchDir scratch;
  std::unique_ptr<testing_support::ServerProcess> server;

  // The real server on a fresh database; the game talks to it.
  void startServer() {
    server = std::make_unique<testing_support::ServerProcess>(std::vector<std::string>{
        "--db", "sqlite:" + (scratch / "team.db"), "--create-db", "--access-log", "off", "--new-player-burst", "200"});
    useServer(baseUrl());
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/social_app"; }
  static void useServer(const std::string& url) { TeamManager::setServerAddress(url); }

  // A scripted server instead of the real one, the client already signed in.
  std::unique_ptr<testing_support::ScriptedServer> stub;
  testing_support::ScriptedServer& useStub() {
    // The client keeps the address it was made with: a new stub needs a new client.
    if (TeamManager* old = TeamManager::Existing()) {
      old->node()->destroy();
      app.advanceFrames(1);
    }
    stub = std::make_unique<testing_support::ScriptedServer>();
    useServer(stub->url("/social_app"));
    TeamManager::Instance()->token = "signed-in";
    return *stub;
  }
  // The requests the stub read whose request line starts with `start` ("POST /social_app/app/team/save").
  size_t sent(const std::string& start) const {
    size_t n = 0;
    for (const std::string& request : stub->requests()) n += request.rfind(start, 0) == 0;
    return n;
  }

  // Another player on the server.
  TeamBot bot(const std::string& name) {
    return TeamBot(baseUrl(), name, [this](const std::function<bool()>& done) { return runUntil(done); });
  }

  // Steps frames until `done` holds; false after 15 s of real time.
  bool runUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Http::global().waitForActivity(5);
      app.advanceFrames(1);
    }
    return true;
  }
  // Steps frames until nothing the team client sent is waiting.
  bool settle() {
    return runUntil([] {
      TeamManager* team = TeamManager::Existing();
      return !team || (team->requestsInFlight() == 0 && !team->isConnect);
    });
  }

  // The home screen at `level` (its map list written, not the run's first
  // visit, so no welcome popups), the team tab tapped.
  void openTeamPage(int level) {
    tapTeamTab(level);
    app.advance(0.4f);
  }
  // The same, stopping in the frame of the tap.
  void tapTeamTab(int level) {
    ConstValue::firstEnterMain = false;
    player().curlevel = level;
    const int scene = MapScenes::indexForLevel(level);
    timers().mapIndex = scene;
    writeMapList(scene);
    openHome();
    ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab1"));
  }
  static constexpr const char* PAGE = "Scene/Canvas/PageView/content/teamPage";
  engine::Node* page(const std::string& path = "") {
    return app.find(path.empty() ? std::string(PAGE) : std::string(PAGE) + "/" + path);
  }
  bool shown(const std::string& pagePath) {
    engine::Node* n = page(pagePath);
    return n && n->activeInHierarchy();
  }
  // The popup of that name open on the home screen, or null.
  engine::Node* popup(const std::string& name) {
    engine::Node* canvas = app.find("Scene/Canvas");
    for (const auto& child : canvas->children())
      if (child->name() == name && !child->isDestroyed()) return child.get();
    return nullptr;
  }
  void type(engine::Node* field, const std::string& text) {
    auto* input = dynamic_cast<engine::InputField*>(field);
    ASSERT_NE(input, nullptr);
    input->setText("");
    input->typeText(text);
  }
  MyTeam::UserInfo& me() { return UserManager::Instance().GetUserInfo(); }
};

}  // namespace team_test
