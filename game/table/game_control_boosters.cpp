// GameControl: the undo history's button and the free-use tips of the boosters.
#include "engine/tween.h"
#include "game/frame/audio_manger.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

void showFreeBadge(engine::Node* button) {
  if (!button) return;
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(true);
  if (engine::Node* coinBg = button->find("coinBg")) coinBg->setActive(false);
}

}  // namespace

void GameControl::addUndoList(Card* card) {
  if (card && model_->addUndoList(card->id())) onUndoListGrew();
}

void GameControl::onUndoListGrew() {
  if (model_->undoList().size() != 2) return;
  AudioManger::getInstance().PlaySound("show5card", 1);
  if (!undoBtn) return;
  undoBtn->setActive(true);
  if (gameData().freeUndo) {
    const engine::Vec2 place = undoBtn->position();
    undoBtn->setPosition(place.x, 0);
    engine::tween::moveTo(undoBtn.get(), place, 0.2f).ease(engine::Ease::Linear);
  }
}

void GameControl::clearUndoListByAdd2Card() {
  if (model_->clearUndoListByAdd2Card() && undoBtn) undoBtn->setActive(false);
}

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
