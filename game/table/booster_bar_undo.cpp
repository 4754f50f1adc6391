// BoosterBar: the undo press. The model takes the last move back; a drawn
// card flies back onto the pile, a played card back to its slot covering its
// cards again, and the meter's dots follow.
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/state/game_data.h"
#include "game/table/booster_bar.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

constexpr float UNDO_DRAW_FLIGHT = 0.4f;
// The jump, the rotation and the growing plus face share this time, so all three end together as
// the card reaches its slot.
constexpr float UNDO_PLAY_FLIGHT = 0.6f;

}  // namespace

// Every reason to refuse is checked before payBooster(), so an ignored press costs nothing. After
// payment the model changes first and the views follow its UndoResult.
void BoosterBar::onUndoClick() {
  TableModel& model = gc_.model();
  if (!model.canUndo() || gc_.clickNum > 0) return;
  if (!freeUndo && !payBooster(Booster::Undo)) return;
  gc_.boostersUsed[boosterIndex(Booster::Undo)] += 1;
  playCue("undo", 1);
  // The card's view and the state of the pile are both read before model.undo(), which takes the
  // last entry off the list and may put a card back on the pile.
  Card* card = gc_.view(model.undoList().back());
  if (card) card->node()->setAsLastSibling();
  const bool pileWasEmpty = model.pile().empty();
  const UndoResult undone = model.undo();  // the arrow cards step back first
  gc_.backUpOrDown(undone);
  if (card && undone.wasDrawn)
    undoDraw(*card, undone, pileWasEmpty);
  else if (card)
    undoPlay(*card, undone);
  gc_.reportBooster(Booster::Undo);
  if (Card* current = gc_.curCard()) current->node()->setActive(true);
  if (!model.canUndo() && undoBtn) undoBtn->setActive(false);
}

// The returning card covers the old top of the pile, so that one stops taking taps at once. The
// returning card itself takes them only after landing.
void BoosterBar::undoDraw(Card& card, const UndoResult& undone, bool pileWasEmpty) {
  gc_.comboMeter().undoHit(undone.dotsRestored);
  if (pileWasEmpty) gc_.drawPile().hideOutOfCardsButtons();
  if (Card* below = gc_.view(undone.belowTop)) below->canClick = false;
  card.canClick = false;
  card.flipBack();
  // The button stays off for the 0.4 second flight, so a second undo cannot start while this card
  // is moving. The landing callback turns it on again.
  setUndoAccepts(false);
  engine::tween::jumpTo(card.node(), {gc_.curPosX - 100, gc_.curPosY}, 50, 1, UNDO_DRAW_FLIGHT)
      .link(gc_.node())
      .onComplete([self = engine::ComponentRef<GameControl>(&gc_), ref = engine::ComponentRef<Card>(&card)] {
        GameControl* gc = self.get();
        if (!gc) return;
        gc->drawPile().resetDrawPos();
        gc->boosterBar().setUndoAccepts(true);
        if (Card* c = ref.get()) c->canClick = true;
        if (!gc->gameData().freeUndo) {
          // The tutorial's undo: the arrows show what the drawn card hid.
          gc->GuideSwitch = true;
          gc->hintArrows().showGreadeTip();
        }
      });
  if (!gc_.gameData().freeUndo) {
    // Cleared before refreshBoosterFace(), which would otherwise paint the free badge again.
    freeUndo = false;
    gc_.gameGrade->hideGrade();
    refreshBoosterFace(Booster::Undo);
    putButtonBackInBar(undoBtn.get());
  }
}

// Cards that the returning card covers turn face down and lose their taps straight away, before it
// lands on them.
void BoosterBar::undoPlay(Card& card, const UndoResult& undone) {
  if (undone.dotRemoved) gc_.comboMeter().subOneHit();
  for (CardId id : undone.coveredAgain) {
    if (Card* covered = gc_.view(id)) {
      covered->canClick = false;
      covered->flipBack();
    }
  }
  card.canClick = false;
  setUndoAccepts(false);
  // The key is used as an index into the level's card list, which still holds the slot's place and
  // rotation. It must be a valid index there.
  const CardData& d = gc_.mapData.gameCardList[static_cast<size_t>(card.m_key())];
  card.growPlusFace(UNDO_PLAY_FLIGHT);
  engine::tween::rotateTo(card.node(), d.rotate, UNDO_PLAY_FLIGHT);
  engine::tween::jumpTo(card.node(), {d.position.x, d.position.y}, 250, 1, UNDO_PLAY_FLIGHT)
      .link(gc_.node())
      .onComplete([self = engine::ComponentRef<GameControl>(&gc_), ref = engine::ComponentRef<Card>(&card)] {
        // The card and the screen are checked separately, so the button is enabled again even if
        // the card has gone.
        if (Card* c = ref.get()) {
          c->canClick = true;
          c->showJiantou();
        }
        if (GameControl* gc = self.get()) gc->boosterBar().setUndoAccepts(true);
      });
}

void BoosterBar::setUndoAccepts(bool accepts) {
  if (auto* button = undoBtn.as<engine::Button>()) button->setInteractable(accepts);
}
