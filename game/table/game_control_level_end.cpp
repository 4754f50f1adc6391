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
      gameData().curlevel = std::min(curLevel + 1, ConstValue::MaxLevel);
      if (!isTestRun) DataManager::SetGameData();
    }
    Utils::jumpOutScene(loadImage.as<engine::Image>(), engine::App::current().scenes().currentName());
  });
}

void GameControl::ExitGame() {
  // Until the give-up confirmation exists, giving up goes straight back.
  const auto& scenes = engine::App::current().scenes();
  Utils::jumpOutScene(loadImage.as<engine::Image>(), scenes.has("MainScene") ? "MainScene" : scenes.currentName());
}
