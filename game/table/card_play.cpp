// Card's tap handler, its play and draw moves and the refusal feedback.
#include <cmath>

#include "engine/random.h"
#include "engine/tween.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/state/data_manager.h"
#include "game/table/card.h"
#include "game/table/card_kinds.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

constexpr float PLAY_FLIGHT = 0.6f;
constexpr int LEVEL_COLOUR_TIP = 70;

void play(const char* cue) { AudioManger::getInstance().PlaySound(cue, 1); }

// Turns the card upright with a spin: a short turn forward when it leans
// past half a turn, otherwise a full turn away from the board's centre line.
float uprightTarget(float rotation, float x) {
  const float r = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
  if (r > 180) return 360;
  return x > 0 ? 360.0f : -360.0f;
}

// Chained and iced cards do not wiggle: their overlay would detach from the face.
bool takesTipActions(int32_t code) { return code != CardSpecial::Cane && !isIceCode(code); }

}  // namespace

void Card::clickEvent() {
  if (!canClick) return;
  if (m_group == CardGroup::Draw)
    onDrawCardClick();
  else
    onGameCardClick();
}

void Card::onDrawCardClick() {
  GameControl& gc = *control_;
  if (gc.curCard && gc.curCard->m_specialType == CardSpecial::Wild) {
    play("nopick");
    showTipAction2();
    return;
  }
  if (gc.checkGameCanPick(true)) {
    play("miss");
    if (gc.GuideSwitch) {
      gc.showGreadeTip();
      return;
    }
    if (gc.curLevel > 2 && !gc.gameData().freeUndo) gc.showUndoTip();
  } else if (gc.GuideSwitch) {
    gc.hideGreadeTip();
    gc.gameGrade->hideGrade();
  }
  play("flip");
  flipToCurrent();
  gc.checkUpOrDown();
}

void Card::onGameCardClick() {
  GameControl& gc = *control_;
  if (isCovered() || !gc.checkPickCard(*this)) {
    play("nopick");
    showNoPickAction();
    Show70levelTip();
    if (gc.GuideSwitch) {
      if (gc.checkGameCanPick(false))
        gc.showGreadeTip();
      else
        gc.showDrawCardTip();
    }
    return;
  }
  if (gc.GuideSwitch) {
    gc.hideGreadeTip();
    gc.gameGrade->hideGrade();
  }
  pickOut();
  gc.checkUpOrDown();
}

void Card::pickOut() {
  GameControl& gc = *control_;
  canClick = false;
  sendMessage();
  if (isArrowCode(m_specialType)) {
    jiantouBg->setActive(false);
    jiantou1->setActive(false);
    jiantou2->setActive(false);
  }
  const CardRef prev = gc.curCard;
  shadow->setActive(true);
  if (isDiamond) {
    isDiamond = false;
    gc.EarnMoney(m_key, diamondObj);
  }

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
  gc.clickNum += 1;
  if (isPlusCode(m_specialType)) engine::tween::scaleTo(m_image, 1.0f, PLAY_FLIGHT);

  const engine::Vec2 target{gc.curPosX, gc.curPosY};
  const float height = (root->position().y + 250 - gc.curPosY) / 1.7f;
  const engine::NodeRef self(root);
  engine::tween::jumpTo(root, target, height, 1, PLAY_FLIGHT)
      .ease(engine::Ease::Linear)
      .onComplete([self, prev] {
        Card* card = self ? self->getComponent<Card>() : nullptr;
        if (!card) return;
        if (prev && !card->m_jumping) prev->node()->setActive(false);
        card->shadow->setActive(false);
        card->control()->clickNum -= 1;
      });

  gc.curCard = this;
  gc.pickOut(m_key);
  gc.onHit();
  gc.addUndoList(this);
}

void Card::flipToCurrent() {
  GameControl& gc = *control_;
  canClick = false;
  node()->setAsLastSibling();
  m_direction = 1;
  gc.drawCount += 1;
  gc.showAdBox();
  gc.addUndoList(this);
  gc.offHit();
  gc.drawFlipCard();
}

void Card::shakeFace(engine::Node* target, float duration, float strength, int vibrato, float randomness) {
  if (isShake) return;
  isShake = true;
  const engine::Vec2 home = target->position();
  const engine::NodeRef self(node());
  const engine::NodeRef shaken(target);
  engine::tween::shakePosition(target, duration, strength, vibrato, randomness).onComplete([self, shaken, home] {
    if (shaken) shaken->setPosition(home);
    if (Card* card = self ? self->getComponent<Card>() : nullptr) card->isShake = false;
  });
}

void Card::showNoPickAction() {
  if (m_specialType == CardSpecial::Cane) {
    // The chain rattles instead of the card ("chain_shake").
    if (!isShake) {
      isShake = true;
      const engine::NodeRef self(node());
      engine::tween::shakeRotation(m_tieLian, 0.4f, 8, 12, 30).onComplete([self] {
        if (Card* card = self ? self->getComponent<Card>() : nullptr) {
          card->isShake = false;
          card->m_tieLian->setRotation(0);
        }
      });
    }
    return;
  }
  if (isIceCode(m_specialType)) return;
  shakeFace(isArrowCode(m_specialType) ? body : m_image, 0.3f, 15, 15, 80);
}

void Card::showTipAction() {
  if (!takesTipActions(m_specialType) || isShake) return;
  isShake = true;
  const float punch = engine::Random::range(30.0f, 40.0f);
  const engine::NodeRef self(node());
  engine::tween::punchRotation(m_image, punch, 0.7f, 6, 1)
      .ease(engine::Ease::Linear)
      .onComplete([self] {
        if (Card* card = self ? self->getComponent<Card>() : nullptr) {
          card->isShake = false;
          card->m_image->setRotation(0);
        }
      });
}

void Card::showTipAction2() {
  if (takesTipActions(m_specialType)) shakeFace(m_image, 0.4f, 6, 10, 50);
}

void Card::Show70levelTip() {
  const GameControl& gc = *control_;
  if (gc.curLevel != LEVEL_COLOUR_TIP || !gc.curCard) return;
  if (ranksAdjacent(m_point, gc.curCard->m_point)) Utils::showNoPick("You should match same color cards.");
}
