// GameControl: the end of a level: the win show and giving up.
#include <algorithm>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

constexpr float LOGO_HOLD = 3.0f;
constexpr const char* HOME = "MainScene";

// Back to the map, or (a table opened on its own, as in the table's tests)
// to this scene again.
std::string sceneAfterLevel() {
  const auto& scenes = engine::App::current().scenes();
  return scenes.has(HOME) ? HOME : scenes.currentName();
}

}  // namespace

void GameControl::showWin() {
  ConstValue::playNext = true;
  for (engine::NodeRef* button : {&wildBtn, &add5Btn, &exitGame, &undoBtn})
    if (*button) (*button)->setActive(false);
  AudioManger::getInstance().PlaySound("levelcomplete", 1);
  if (logo) Utils::popScale(logo.get(), 0, 1);
  engine::Scheduler::global().after(node(), LOGO_HOLD, [this] {
    if (panel) panel->setActive(false);
    if (!ConstValue::isChallenge) {
      if (ConstValue::isChamption)
        gameData().championLevel += 1;
      else
        gameData().curlevel = std::min(curLevel + 1, ConstValue::MaxLevel);
      ConstValue::curLevel = gameData().curlevel;
      if (!isTestRun) DataManager::SetGameData();
    }
    // Until the result popups exist, a won level goes straight back to the map.
    Utils::jumpOutScene(loadImage.as<engine::Image>(), sceneAfterLevel());
  });
}

void GameControl::ExitGame() {
  // Until the give-up confirmation exists, giving up goes straight back.
  ConstValue::loseBackMain = ConstValue::curLevel > 10;
  if (ConstValue::loseBackMain) ConstValue::loseCount += 1;
  Utils::jumpOutScene(loadImage.as<engine::Image>(), sceneAfterLevel());
}
