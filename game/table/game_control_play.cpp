// GameControl: the two taps, a play with its flight and the cards it
// uncovers, a card leaving the table, a draw and the out-of-cards step.
#include <cmath>

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/game_data.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/rules/card_kinds.h"

namespace {

constexpr float PLAY_FLIGHT = 0.6f;
constexpr float FLIP_DELAY = 0.2f;  // a covered card turns this long after its last cover leaves

// Turns the card upright with a spin: a short turn forward when it leans
// past half a turn, otherwise a full turn away from the board's centre line.
float uprightTarget(float rotation, float x) {
  const float r = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
  if (r > 180) return 360;
  return x > 0 ? 360.0f : -360.0f;
}

}  // namespace

bool GameControl::checkPickCard(const Card& tapped) const { return model_->checkPickCard(tapped.id()); }

bool GameControl::isPlayableCandidate(const Card* card) const {
  return card && model_->isPlayableCandidate(card->id());
}

bool GameControl::checkGameCanPick(bool wiggle) {
  if (!wiggle || GuideSwitch) return model_->anyPlayable();
  bool found = false;
  for (CardId id : model_->slots()) {
    if (!model_->isPlayableCandidate(id)) continue;
    found = true;
    if (Card* card = view(id)) card->showTipAction();
  }
  return found;
}

Card* GameControl::GetCanPickCard() { return view(model_->firstPlayable()); }

void GameControl::onDrawCardClick(Card& tapped) {
  if (!model_->canDraw()) {
    // A wild current card must be covered by a played card before the pile can be used.
    playCue("nopick");
    tapped.showTipAction2();
    return;
  }
  if (checkGameCanPick(true)) {
    playCue("miss");
    if (GuideSwitch) {
      showGreadeTip();
      return;
    }
    if (curLevel > 2 && !gameData().freeUndo) showUndoTip();
  } else if (GuideSwitch) {
    hideGreadeTip();
    gameGrade->hideGrade();
  }
  playCue("flip");
  tapped.flipToCurrent();
  checkUpOrDown();
}

void GameControl::onGameCardClick(Card& tapped) {
  if (!model_->canPlay(tapped.id())) {
    playCue("nopick");
    tapped.showNoPickAction();
    tapped.Show70levelTip();
    if (GuideSwitch) {
      if (checkGameCanPick(false))
        showGreadeTip();
      else
        showDrawCardTip();
    }
    return;
  }
  if (GuideSwitch) {
    hideGreadeTip();
    gameGrade->hideGrade();
  }
  tapped.pickOut();
  checkUpOrDown();
}

void GameControl::playCard(Card& card) {
  const PlayResult played = model_->play(card.id());
  card.canClick = false;
  scheduleUncoverFlips(played.uncovered);
  if (isArrowCode(card.m_specialType())) card.hideJiantou();
  card.shadow->setActive(true);
  if (played.collectedBalloon) sendBalloon(card);
  animatePlay(card, played.previous);
  pickOut(card.m_key());
  onHit(played);
  if (played.undoListGrew) onUndoListGrew();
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

void GameControl::animatePlay(Card& card, CardId previous) {
  engine::Node* root = card.node();
  root->setAsLastSibling();
  auto tip = engine::tween::sequence(root);
  tip.append(engine::tween::tiltTo(root, {20, 0}, 0.28f));
  tip.append(engine::tween::tiltTo(root, {0, 0}, 0.28f));
  const float start = std::fmod(std::fmod(root->rotation(), 360.0f) + 360.0f, 360.0f);
  root->setRotation(start);
  engine::tween::rotateTo(root, uprightTarget(start, root->position().x), 0.56f)
      .ease(engine::Ease::OutSine)
      .onComplete([self = engine::NodeRef(root)] {
        if (self) self->setRotation(0);
      });
  auto pulse = engine::tween::sequence(root);
  pulse.append(engine::tween::scaleTo(root, 1.15f, 0.25f));
  pulse.append(engine::tween::scaleTo(root, 1.0f, 0.25f));
  clickNum += 1;
  if (isPlusCode(card.m_specialType())) engine::tween::scaleTo(card.m_image, 1.0f, PLAY_FLIGHT);

  const engine::Vec2 target{curPosX, curPosY};
  const float height = (root->position().y + 250 - curPosY) / 1.7f;
  engine::tween::jumpTo(root, target, height, 1, PLAY_FLIGHT)
      .ease(engine::Ease::Linear)
      .link(node())
      .onComplete([self = engine::ComponentRef<Card>(&card), prev = engine::ComponentRef<Card>(view(previous))] {
        Card* landed = self.get();
        if (!landed) return;
        // A card thrown at a chain meanwhile is still on its way: the old card stays.
        if (prev && !landed->m_jumping()) prev->node()->setActive(false);
        landed->shadow->setActive(false);
        landed->control()->clickNum -= 1;
      });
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
  if (boardCleared()) onBoardCleared();
}

void GameControl::drawCard(Card& card) {
  card.canClick = false;
  card.node()->setAsLastSibling();
  showAdBox();
  const DrawResult drawn = model_->draw();
  if (drawn.undoListGrew) onUndoListGrew();
  offHit(drawn);
  drawFlipCard(drawn);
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
    engine::Scheduler::global().after(node(), 0.3f, [this] { showNoCard(); });
    return;
  }
  engine::Scheduler::global().after(node(), 0.1f, [this] {
    resetDrawPos();
    engine::Scheduler::global().after(node(), 0.2f, [this] {
      if (Card* next = view(model_->pile().empty() ? NO_CARD : model_->pile().back())) next->canClick = true;
    });
  });
}

void GameControl::showNoCard() {
  if (addCarding > 0) return;
  playCue("show5card");
  if (add5Btn) add5Btn->setActive(true);
  if (!gameData().freeAdd5) {
    showAdd5Tip();
    return;
  }
  if (add5Btn) {
    const engine::Vec2 place = add5Btn->position();
    add5Btn->setPosition(place.x, 0);
    engine::tween::moveTo(add5Btn.get(), place, 0.2f).ease(engine::Ease::Linear);
  }
  if ((curLevel <= 10 || alreadyShowAd == 2) && exitGame) Utils::popScale(exitGame.get(), 0, 1);
}

void GameControl::showGrade() {
  if (gameGrade) gameGrade->showGrade(true);
}
