// GameControl: the undo history's button, the undo itself with its flights,
// and the free-use tips of the boosters.
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/rules/card_kinds.h"

namespace {

// Both flights are in seconds, and the undo button stays off for as long as the one under way
// lasts.
constexpr float UNDO_DRAW_FLIGHT = 0.4f;
constexpr float UNDO_PLAY_FLIGHT = 0.6f;

void showFreeBadge(engine::Node* button) {
  if (!button) return;
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(true);
  if (engine::Node* coinBg = button->find("coinBg")) coinBg->setActive(false);
}

}  // namespace

// The button reacts only when the model reports that it took the card; a null card or a refused
// one changes nothing here.
void GameControl::addUndoList(Card* card) {
  if (card && model_->addUndoList(card->id())) onUndoListGrew();
}

void GameControl::onUndoListGrew() {
  // Only a history of exactly two entries brings the button in. Longer ones return here, so the
  // cue and the slide do not repeat with each card.
  if (model_->undoList().size() != 2) return;
  playCue("show5card", 1);
  if (!undoBtn) return;
  undoBtn->setActive(true);
  if (gameData().freeUndo) {
    // The resting place is read before the button drops to y 0, because the slide has to end
    // there.
    const engine::Vec2 place = undoBtn->position();
    undoBtn->setPosition(place.x, 0);
    engine::tween::moveTo(undoBtn.get(), place, 0.2f).ease(engine::Ease::Linear);
  }
}

void GameControl::clearUndoListByAdd2Card() {
  if (model_->clearUndoListByAdd2Card() && undoBtn) undoBtn->setActive(false);
}

void GameControl::onUndoClick() {
  // Both refusals come before the payment, so a press that cannot undo costs nothing.
  if (!model_->canUndo() || clickNum > 0) return;
  // A free undo skips payBooster altogether. When payBooster returns false it has already opened
  // the shop, and the board must stay as it is.
  if (!freeUndo && !payBooster(Booster::Undo)) return;
  boostersUsed[boosterIndex(Booster::Undo)] += 1;
  playCue("undo", 1);
  // The card and the pile's emptiness are read before model_->undo(), which changes the state they
  // come from. A drawn card going back would make an empty pile look as if it had never run out.
  Card* card = view(model_->undoList().back());
  if (card) card->node()->setAsLastSibling();
  const bool pileWasEmpty = model_->pile().empty();
  const UndoResult undone = model_->undo();  // the arrow cards step back first
  backUpOrDown(undone);
  // Without a view for the card there is no flight, yet the model has still gone back a step and
  // the lines below still run.
  if (card && undone.wasDrawn)
    undoDraw(*card, undone, pileWasEmpty);
  else if (card)
    undoPlay(*card, undone);
  reportBooster(Booster::Undo);
  // curCard() is asked after the undo, so this shows the card that has become current again.
  if (Card* current = curCard()) current->node()->setActive(true);
  if (!model_->canUndo() && undoBtn) undoBtn->setActive(false);
}

void GameControl::undoDraw(Card& card, const UndoResult& undone, bool pileWasEmpty) {
  undoHit(undone.dotsRestored);
  // The draw being undone had been made from a pile that then refills, so the add-five and exit
  // buttons go away.
  if (pileWasEmpty) {
    if (add5Btn) add5Btn->setActive(false);
    if (exitGame) exitGame->setActive(false);
  }
  // The former top of the pile stops taking taps, since the returning card lies over it.
  if (Card* below = view(undone.belowTop)) below->canClick = false;
  card.canClick = false;
  card.flipBack();
  setUndoAccepts(false);
  // The card first flies to 100 left of the current spot; resetDrawPos() then sets the pile's
  // places on landing. The undo button and the card take taps again only after that.
  engine::tween::jumpTo(card.node(), {curPosX - 100, curPosY}, 50, 1, UNDO_DRAW_FLIGHT)
      .link(node())
      .onComplete([self = engine::ComponentRef<GameControl>(this), ref = engine::ComponentRef<Card>(&card)] {
        GameControl* gc = self.get();
        if (!gc) return;
        gc->resetDrawPos();
        gc->setUndoAccepts(true);
        if (Card* c = ref.get()) c->canClick = true;
        if (!gc->gameData().freeUndo) {
          // The tutorial's undo: the arrows show what the drawn card hid.
          gc->GuideSwitch = true;
          gc->showGreadeTip();
        }
      });
  // This runs as the flight starts, not when it lands. freeUndo must be cleared before
  // refreshBoosterFace(), which would otherwise keep the free badge instead of the price.
  if (!gameData().freeUndo) {
    freeUndo = false;
    gameGrade->hideGrade();
    refreshBoosterFace(Booster::Undo);
    putButtonBackInBar(undoBtn.get());
  }
}

void GameControl::undoPlay(Card& card, const UndoResult& undone) {
  if (undone.dotRemoved) subOneHit();
  for (CardId id : undone.coveredAgain) {
    if (Card* covered = view(id)) {
      covered->canClick = false;
      covered->flipBack();
    }
  }
  card.canClick = false;
  setUndoAccepts(false);
  // m_key() indexes the level's card list, which still holds the place and rotation the card was
  // dealt with, so the card returns exactly there.
  const CardData& d = mapData.gameCardList[static_cast<size_t>(card.m_key())];
  card.growPlusFace(UNDO_PLAY_FLIGHT);
  engine::tween::rotateTo(card.node(), d.rotate, UNDO_PLAY_FLIGHT);
  engine::tween::jumpTo(card.node(), {d.position.x, d.position.y}, 250, 1, UNDO_PLAY_FLIGHT)
      .link(node())
      .onComplete([self = engine::ComponentRef<GameControl>(this), ref = engine::ComponentRef<Card>(&card)] {
        if (Card* c = ref.get()) {
          c->canClick = true;
          c->showJiantou();
        }
        if (GameControl* gc = self.get()) gc->setUndoAccepts(true);
      });
}

// This only switches the taps; whether the button is visible is decided separately through
// setActive().
void GameControl::setUndoAccepts(bool accepts) {
  if (auto* button = undoBtn.as<engine::Button>()) button->setInteractable(accepts);
}

// While freeUndo is set, onUndoClick() does not call payBooster(), so neither an owned undo nor
// coins are used.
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
