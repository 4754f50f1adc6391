// The process the team kill test starts and kills. With the team server's
// base URL: the player (level 25, 100 coins) makes a team on the team page
// and at once starts a level; once the server's answer has landed (the
// home screen long gone) it prints "created" and plays on until killed.
// Its first line names its data folder: "data DIR".
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/http.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/wallet.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_scenes.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "support/headless_app.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  HeadlessApp app;
  say("data " + app.dataDir());
  TeamManager::setServerAddress(std::string(argv[1]));
  ConstValue::firstEnterMain = false;
  DataManager::GetGameData().curlevel = 25;
  DataManager::SetGameData();
  Wallet::set(Currency::Coin, 100, WalletSource::Test);
  Wallet::set(Currency::Life, 5, WalletSource::Test);
  TimeManger::GetTimeInfo().mapIndex = MapScenes::indexForLevel(25);
  TimeManger::SetTimeInfo();
  if (!app.loadScene(MainScene::NAME)) return 4;
  app.advanceFrames(2);
  if (!app.tap("Scene/Canvas/bottomBg/tab1")) return 5;
  const std::string page = "Scene/Canvas/PageView/content/teamPage";
  if (!runUntil(app, [&] { return app.find(page + "/CreatePanel/nameInput") && TeamManager::Existing()->requestsInFlight() == 0; }))
    return 6;
  app.find<engine::InputField>(page + "/CreatePanel/nameInput")->typeText("Moss Bank");
  if (!app.tap(page + "/CreatePanel/createBtn")) return 7;
  ConstValue::main->onStartClick();  // a level starts before the answer
  if (!runUntil(app, [] { return UserManager::Instance().GetUserInfo().teamId != 0; })) return 8;
  say("created");
  for (;;) {
    app.advanceFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
