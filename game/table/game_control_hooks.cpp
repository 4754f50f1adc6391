// GameControl: the calls the play rules make into the boosters, the combo
// meter, the special cards, the extra draw cards and the level end. The
// counters the table itself needs are kept here; the features that own the
// rest fill in their views and rewards.
#include <algorithm>

#include "engine/app.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

constexpr float LOGO_HOLD = 3.0f;

void play(const std::string& cue) { AudioManger::getInstance().PlaySound(cue, 1); }

void showFreeBadge(engine::Node* button) {
  if (!button) return;
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(true);
  if (engine::Node* coinBg = button->find("coinBg")) coinBg->setActive(false);
}

}  // namespace

void GameControl::onHit() {
  if (challengeMgr) challengeMgr->OnChallenge(curCard.get());
  hitNums += 1;
  matchNums += 1;
  missNum = 0;
  const int m = matchNums;
  play(m <= 10 ? "match_card" + std::to_string(m) : "match_card_fire" + std::to_string((m - 1) % 18 + 1));
  totalMatchNum += m;
  scoreNum += m;
  matchCount += 1;
  longestStreak = std::max(longestStreak, matchNums);
}

void GameControl::offHit() {
  if (challengeMgr) challengeMgr->OffChallenge();
  matchNums = 0;
  if (curLevel == 1) return;
  if (hitNums <= 0) {
    offNums += 1;
  } else {
    offIndex = hitNums;
    offNums = 0;
    hitNums = 0;
  }
}

void GameControl::addUndoList(Card* card) {
  if (curLevel < 3) return;
  undoCards.emplace_back(card);
  if (undoCards.size() != 2) return;
  play("show5card");
  if (!undoBtn) return;
  undoBtn->setActive(true);
  if (gameData().freeUndo) {
    const engine::Vec2 place = undoBtn->position();
    undoBtn->setPosition(place.x, 0);
    engine::tween::moveTo(undoBtn.get(), place, 0.2f).ease(engine::Ease::Linear);
  }
}

void GameControl::checkUpOrDown() {}

void GameControl::showAdBox() {}

bool GameControl::BringTools() { return false; }

void GameControl::WatchBringVideo(int32_t /*rewardType*/) {}

void GameControl::EarnMoney(int32_t /*key*/, engine::Node* /*balloon*/) {}

void GameControl::onCardFlipped(Card* /*card*/) {}

void GameControl::showUndoTip() {
  freeUndo = true;
  showFreeBadge(undoBtn.get());
  gameGrade->showUndoTip();
}

void GameControl::showAdd5Tip() {
  freeAdd5 = true;
  showFreeBadge(add5Btn.get());
  gameGrade->showAdd5Tip();
}

void GameControl::showWildTip() {
  freeWild = true;
  showFreeBadge(wildBtn.get());
  gameGrade->showWildTip();
}

void GameControl::setHitType(std::optional<int32_t> type) {
  hitType = type ? *type : (curLevel < 5 ? engine::Random::range(1, 3) : engine::Random::range(0, 3));
}

void GameControl::showWin() {
  ConstValue::playNext = true;
  for (engine::NodeRef* button : {&wildBtn, &add5Btn, &exitGame, &undoBtn})
    if (*button) (*button)->setActive(false);
  play("levelcomplete");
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
