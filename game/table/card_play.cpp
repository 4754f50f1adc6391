// Card's tap, which the game screen judges, and the refusal feedback.
#include "engine/core/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/utils.h"
#include "game/table/card.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/game_control.h"

namespace {

constexpr int LEVEL_COLOUR_TIP = 70;

// Chained and iced cards do not wiggle: their overlay would detach from the face.
bool takesTipActions(int32_t code) { return code != CardSpecial::Cane && !isIceCode(code); }

}  // namespace

void Card::clickEvent() {
  if (!canClick) return;
  if (m_group() == CardGroup::Draw)
    control_->onDrawCardClick(*this);
  else
    control_->onGameCardClick(*this);
}

void Card::pickOut() {
  switch (TableModel::tapKindOf(m_specialType())) {
    case TapKind::Collect:
      control_->collectCard(*this);
      break;
    case TapKind::BreakChain:
      control_->breakChain(*this);
      break;
    case TapKind::Play:
      control_->playCard(*this);
      break;
  }
}

void Card::flipToCurrent() { control_->drawCard(*this); }

void Card::removeOut(float delay) { control_->removeOut(*this, delay); }

void Card::shakeFace(engine::Node* target, float duration, float strength, int vibrato, float randomness) {
  if (isShake) return;
  isShake = true;
  const engine::Vec2 home = target->position();
  const engine::NodeRef shaken(target);
  engine::tween::shakePosition(target, duration, strength, vibrato, randomness)
      .onComplete([self = engine::ComponentRef<Card>(this), shaken, home] {
        if (shaken) shaken->setPosition(home);
        if (Card* card = self.get()) card->isShake = false;
      });
}

void Card::showNoPickAction() {
  const int32_t kind = m_specialType();
  if (kind == CardSpecial::Cane) {
    // The chain rattles instead of the card.
    if (!isShake) {
      isShake = true;
      engine::Scheduler::global().after(node(), playChain("chain_shake"), [self = engine::ComponentRef<Card>(this)] {
        if (Card* card = self.get()) card->isShake = false;
      });
    }
    return;
  }
  if (isIceCode(kind)) return;
  shakeFace(isArrowCode(kind) ? body : m_image, 0.3f, 15, 15, 80);
}

void Card::showTipAction() {
  if (!takesTipActions(m_specialType()) || isShake) return;
  isShake = true;
  const float punch = engine::Random::effects().range(30.0f, 40.0f);
  engine::tween::punchRotation(m_image, punch, 0.7f, 6, 1)
      .ease(engine::Ease::Linear)
      .onComplete([self = engine::ComponentRef<Card>(this)] {
        if (Card* card = self.get()) {
          card->isShake = false;
          card->m_image->setRotation(0);
        }
      });
}

void Card::showTipAction2() {
  if (takesTipActions(m_specialType())) shakeFace(m_image, 0.4f, 6, 10, 50);
}

void Card::Show70levelTip() {
  const GameControl& gc = *control_;
  const Card* current = gc.curCard();
  if (gc.curLevel != LEVEL_COLOUR_TIP || !current) return;
  if (ranksAdjacent(m_point(), current->m_point())) Utils::showNoPick("You should match same color cards.");
}
