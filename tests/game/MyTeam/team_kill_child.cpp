// The process the team kill tests start and kill, with the team server's
// base URL. "create": the player (level 25, 100 coins) makes a team on the
// team page and at once starts a level; once the server's answer has landed
// (the home screen long gone) it prints "created". "help": a teammate asks
// for lives, the player joins and helps; as soon as the answer has paid
// (the coin still flying) it prints "helped". Either then plays on until
// killed. Its first line names its data folder: "data DIR".
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/http.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_bot.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/wallet.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_scenes.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "support/headless_app.h"

namespace {

const std::string PAGE = "Scene/Canvas/PageView/content/teamPage";

void say(const std::string& line) {
  std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) ::_exit(3);
}

// Steps frames until `done` holds; false after 15 s.
template <class F>
bool runUntil(HeadlessApp& app, F done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine::Http::global().waitForActivity(5);
    app.advanceFrames(1);
  }
  return true;
}

// The player on the home screen's team page at level 25 with 100 coins; false when it would not open.
bool openTeamPage(HeadlessApp& app) {
  ConstValue::firstEnterMain = false;
  DataManager::GetGameData().curlevel = 25;
  DataManager::SetGameData();
  Wallet::set(Currency::Coin, 100, WalletSource::Test);
  Wallet::set(Currency::Life, 5, WalletSource::Test);
  TimeManger::GetTimeInfo().mapIndex = MapScenes::indexForLevel(25);
  TimeManger::SetTimeInfo();
  if (!app.loadScene(MainScene::NAME)) return false;
  app.advanceFrames(2);
  return app.tap("Scene/Canvas/bottomBg/tab1") &&
         runUntil(app, [&] { return app.find(PAGE + "/CreatePanel/nameInput") && TeamManager::Existing()->requestsInFlight() == 0; });
}

int createTeam(HeadlessApp& app) {
  app.find<engine::InputField>(PAGE + "/CreatePanel/nameInput")->typeText("Moss Bank");
  if (!app.tap(PAGE + "/CreatePanel/createBtn")) return 7;
  ConstValue::main->onStartClick();  // a level starts before the answer
  if (!runUntil(app, [] { return UserManager::Instance().GetUserInfo().teamId != 0; })) return 8;
  say("created");
  return 0;
}

int help(HeadlessApp& app, const std::string& url) {
  team_test::TeamBot rosa(url, "Rosa", [&](const std::function<bool()>& done) { return runUntil(app, done); });
  MyTeam::TeamData roses;
  roses.teamName = "Rose Garden";
  roses.id = rosa.createTeam(roses.teamName);
  const int32_t request = rosa.askLives(roses.id);
  if (roses.id == 0 || request == 0) return 9;
  TeamManager& team = *TeamManager::Instance();
  bool joined = false;
  team.UserJoinTeam(team.service(), {roses.id}, [&](const MyTeam::UserInfo& answer) {
    TeamMembership::joined(roses, answer);
    joined = true;
  }, nullptr);
  if (!runUntil(app, [&] { return joined; })) return 10;
  TeamControl::Instance()->ShowMyTeamView();
  const std::string button = PAGE + "/Myteam/feedBg/feed/content/lives" + std::to_string(request) + "/helpBtn";
  if (!runUntil(app, [&] { return app.find(button) != nullptr; }) || !app.tap(button)) return 11;
  if (!runUntil(app, [] { return DataManager::GetGameData().coin == 150; })) return 12;
  say("helped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string url = argv[1], mode = argv[2];
  HeadlessApp app;
  say("data " + app.dataDir());
  TeamManager::setServerAddress(url);
  if (!openTeamPage(app)) return 4;
  const int failed = mode == "create" ? createTeam(app) : mode == "help" ? help(app, url) : 2;
  if (failed != 0) return failed;
  for (;;) {
    app.advanceFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
