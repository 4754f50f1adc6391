// Card's tap, which the game screen has the model judge, the flight of a
// played card, and the refusal feedback.
#include <cmath>

#include "engine/core/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/utils.h"
#include "game/table/card.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/game_control.h"

namespace {

constexpr int LEVEL_COLOUR_TIP = 70;
constexpr float PLAY_FLIGHT = 0.6f;

// Chained and iced cards do not wiggle: their overlay would detach from the face.
bool takesTipActions(int32_t code) { return code != CardSpecial::Cane && !isIceCode(code); }

// Turns the card upright with a spin: a short turn forward when it leans
// past half a turn, otherwise a full turn away from the board's centre line.
float uprightTarget(float rotation, float x) {
  const float r = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
  if (r > 180) return 360;
  return x > 0 ? 360.0f : -360.0f;
}

}  // namespace

void Card::clickEvent() {
  if (canClick) control_->onCardClick(*this);
}

void Card::pickOut(Card* previous) {
  canClick = false;
  if (isArrowCode(m_specialType())) hideJiantou();
  shadow->setActive(true);
  engine::Node* root = node();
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
  control_->clickNum += 1;
  if (isPlusCode(m_specialType())) engine::tween::scaleTo(m_image, 1.0f, PLAY_FLIGHT);

  const engine::Vec2 target{control_->curPosX, control_->curPosY};
  const float height = (root->position().y + 250 - control_->curPosY) / 1.7f;
  engine::tween::jumpTo(root, target, height, 1, PLAY_FLIGHT)
      .ease(engine::Ease::Linear)
      .link(control_->node())
      .onComplete([self = engine::ComponentRef<Card>(this), prev = engine::ComponentRef<Card>(previous)] {
        Card* landed = self.get();
        if (!landed) return;
        // A card thrown at a chain meanwhile is still on its way: the old card stays.
        if (prev && !landed->m_jumping()) prev->node()->setActive(false);
        landed->shadow->setActive(false);
        landed->control()->clickNum -= 1;
      });
}

void Card::flipToCurrent() {
  canClick = false;
  node()->setAsLastSibling();
}

void Card::removeOut(float delay) { control_->removeOut(*this, delay); }

void Card::shakeFace(engine::Node* target, float duration, float strength, int vibrato, float randomness) {
  // A second shake started midway would record the displaced position as home and leave the target
  // off its place, so one runs at a time.
  if (isShake) return;
  isShake = true;
  const engine::Vec2 home = target->position();
  const engine::NodeRef shaken(target);
  engine::tween::shakePosition(target, duration, strength, vibrato, randomness)
      .onComplete([self = engine::ComponentRef<Card>(this), shaken, home] {
        // The target and the card are checked separately, as either may be gone when the tween
        // ends.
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
      // The flag stays up for as long as the clip lasts; playChain reports 0 when it has nothing
      // to play.
      engine::Scheduler::global().after(node(), playChain("chain_shake"), [self = engine::ComponentRef<Card>(this)] {
        if (Card* card = self.get()) card->isShake = false;
      });
    }
    return;
  }
  if (isIceCode(kind)) return;
  // An arrow card shakes as a whole because its badge and chevrons are siblings of m_image under
  // body and would stay behind if only the image moved.
  shakeFace(isArrowCode(kind) ? body : m_image, 0.3f, 15, 15, 80);
}

void Card::showTipAction() {
  // The tips share isShake with the refusal shakes, so a tip is dropped, not queued, while another
  // movement runs.
  if (!takesTipActions(m_specialType()) || isShake) return;
  isShake = true;
  const float punch = engine::Random::effects().range(30.0f, 40.0f);
  engine::tween::punchRotation(m_image, punch, 0.7f, 6, 1)
      .ease(engine::Ease::Linear)
      .onComplete([self = engine::ComponentRef<Card>(this)] {
        if (Card* card = self.get()) {
          card->isShake = false;
          // Sets the tilt to exactly zero, so that no remainder of the punch builds up over
          // repeated tips.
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
  // The hint appears only when the ranks would fit: a king on an ace differs by 12 and counts,
  // while a 5 on a 9 shows nothing.
  if (ranksAdjacent(m_point(), current->m_point())) Utils::showNoPick("You should match same color cards.");
}
