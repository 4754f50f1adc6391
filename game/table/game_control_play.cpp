// GameControl: a tap and what it shows. The model judges and carries out
// the tap in one call (TableModel::tap); the screen turns the outcome into
// the feedback of a refusal, a draw's flight and the pile closing up, a
// play's flight and the cards it uncovers, a card leaving the table, the
// match or the broken streak, and the arrow cards' new ranks.
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/state/game_data.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

constexpr float FLIP_DELAY = 0.2f;  // a covered card turns this long after its last cover leaves

}  // namespace

bool GameControl::checkPickCard(const Card& tapped) const { return model_->checkPickCard(tapped.id()); }

bool GameControl::checkGameCanPick(bool wiggle) {
  if (!wiggle) return model_->anyPlayable();
  const std::vector<CardId> playable = model_->playableCards();
  wiggleUnlessTutoring(playable);
  return !playable.empty();
}

void GameControl::wiggleUnlessTutoring(const std::vector<CardId>& playable) {
  if (GuideSwitch) return;
  for (CardId id : playable)
    if (Card* card = view(id)) card->showTipAction();
}

Card* GameControl::GetCanPickCard() { return view(model_->firstPlayable()); }

void GameControl::onCardClick(Card& tapped) {
  const TapOutcome outcome = model_->tap(tapped.id(), GuideSwitch);
  switch (outcome.result) {
    case TapResult::Ignored:
      return;
    case TapResult::Refused:
      refuseTap(tapped, outcome);
      return;
    case TapResult::DrawRefused:
      // A wild current card must be covered by a played card before the pile can be used.
      playCue("nopick");
      tapped.showTipAction2();
      return;
    case TapResult::DrawHeld:
    case TapResult::Drawn:
      showDraw(tapped, outcome);
      return;
    case TapResult::Played:
    case TapResult::Collected:
    case TapResult::ChainBroken:
      showMove(tapped, outcome);
      return;
  }
}

void GameControl::refuseTap(Card& tapped, const TapOutcome& outcome) {
  playCue("nopick");
  tapped.showNoPickAction();
  tapped.Show70levelTip();
  if (GuideSwitch) hintArrows_.showHint(!outcome.playable.empty());
}

void GameControl::showDraw(Card& tapped, const TapOutcome& outcome) {
  if (!outcome.playable.empty()) {
    // Drawing past a playable card misses it.
    wiggleUnlessTutoring(outcome.playable);
    playCue("miss");
    if (outcome.result == TapResult::DrawHeld) {
      hintArrows_.showGreadeTip();
      return;
    }
    if (curLevel > 2 && !gameData().freeUndo) boosterBar_.showUndoTip();
  } else if (GuideSwitch) {
    hintArrows_.hideGreadeTip();
    gameGrade->hideGrade();
  }
  playCue("flip");
  tapped.flipToCurrent();
  const DrawResult& drawn = outcome.drawn;
  showAdBox(model_->pile().size() + 1);
  if (drawn.undoListGrew) boosterBar_.onUndoListGrew();
  offHit(drawn);
  drawFlipCard(drawn);
  checkUpOrDown(outcome.arrowsStepped);
}

void GameControl::showMove(Card& tapped, const TapOutcome& outcome) {
  if (GuideSwitch) {
    hintArrows_.hideGreadeTip();
    gameGrade->hideGrade();
  }
  if (outcome.result == TapResult::Collected)
    collectCard(tapped, outcome.collected);
  else if (outcome.result == TapResult::ChainBroken)
    breakChain(tapped, outcome.chain);
  else
    playCard(tapped, outcome.played);
  checkUpOrDown(outcome.arrowsStepped);
}

void GameControl::playCard(Card& card, const PlayResult& played) {
  scheduleUncoverFlips(played.uncovered);
  if (played.collectedBalloon) sendBalloon(card);
  card.pickOut(view(played.previous));
  pickOut(card.m_key());
  onHit(played);
  if (played.undoListGrew) boosterBar_.onUndoListGrew();
}

void GameControl::scheduleUncoverFlips(const std::vector<CardId>& uncovered) {
  for (CardId id : uncovered) {
    Card* card = view(id);
    if (!card) continue;
    engine::Scheduler::global().after(card->node(), FLIP_DELAY, [ref = engine::ComponentRef<Card>(card)] {
      Card* c = ref.get();
      // An undo may have covered it again meanwhile.
      if (!c || c->isCovered() || c->isFaceUp()) return;
      // Taps first: a card collected as it turns takes them away again.
      c->canClick = true;
      c->flipCard();
    });
  }
}

void GameControl::pickOut(int32_t key) {
  if (gameGrade && gameGrade->showGrade(false)) {
    if (gamePanel) {
      gamePanel->setActive(true);
      gamePanel->setAsLastSibling();
    }
    engine::Scheduler::global().after(node(), 0.6f, [this] { showGrade(); });
  }
  if (key < 0 || static_cast<size_t>(key) >= model_->cardCount()) return;
  reportCardCleared(model_->card(key));
  if (boardCleared()) levelEnd_.onBoardCleared();
}

void GameControl::onHit(const PlayResult& played) {
  // The played card has left the table, so level 2's tutorial has counted
  // it: its step decides the new meter's type there.
  if (played.meter.reward >= 0) model_->startNextMeter(gameGrade ? &gameGrade->gradeStep : nullptr);
  reportMatch();
  comboMeter_.showMatch(played);
}

void GameControl::offHit(const DrawResult& drawn) {
  reportStreakBroken();
  comboMeter_.showStreakBroken(drawn);
}

void GameControl::addUndoList(Card* card) {
  if (card && model_->addUndoList(card->id())) boosterBar_.onUndoListGrew();
}

void GameControl::clearUndoListByAdd2Card() {
  if (!model_->clearUndoListByAdd2Card()) return;
  if (boosterBar_.undoBtn) boosterBar_.undoBtn->setActive(false);
  reportUndoHistoryCut();
}

void GameControl::drawFlipCard(const DrawResult& drawn) {
  Card* top = view(drawn.card);
  if (!top) return;
  clickNum += 1;
  top->showFlip();
  engine::tween::jumpTo(top->node(), {curPosX, curPosY}, 50, 1, 0.4f)
      .link(node())
      .onComplete([this, prev = engine::ComponentRef<Card>(view(drawn.previous)), topRef = engine::ComponentRef<Card>(top)] {
        clickNum -= 1;
        // A card thrown at a chain meanwhile leaves the one before it current.
        if (prev && prev != topRef && !(topRef && topRef->m_jumping())) prev->node()->setActive(false);
      });
  if (drawn.pileEmpty) {
    engine::Scheduler::global().after(node(), 0.3f, [this] { drawPile_.showNoCard(); });
    return;
  }
  engine::Scheduler::global().after(node(), 0.1f, [this] {
    drawPile_.resetDrawPos();
    engine::Scheduler::global().after(node(), 0.2f, [this] {
      if (Card* next = view(model_->pile().empty() ? NO_CARD : model_->pile().back())) next->canClick = true;
    });
  });
}

void GameControl::showGrade() {
  if (gameGrade) gameGrade->showGrade(true);
}
