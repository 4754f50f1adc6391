// Card: the views of the special kinds: the chain overlay and its
// animations, the ice overlay after a strike, a card fading out as it is
// collected or used, and the scrolling arrows.
#include <cmath>

#include "engine/resources.h"
#include "engine/tween.h"
#include "game/frame/tween_clips.h"
#include "game/table/card.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/game_control.h"

namespace {

constexpr const char* CHAIN_TEMPLATE = "Prefabs/tielian";
constexpr float GROW_TIME = 0.2f;
constexpr float FADE_TIME = 0.2f;
// The two chevrons run along a short track inside their badge, one track
// length apart, and fade toward its ends.
constexpr float ARROW_TRACK = 28;
constexpr float ARROW_SPEED = 20;  // units per second
constexpr float ARROW_FADE = 0.65f;  // how far a chevron fades at the track's ends

// A position on the track, wrapped into [-ARROW_TRACK, ARROW_TRACK).
float onTrack(float p) {
  const float span = 2 * ARROW_TRACK;
  return std::fmod(std::fmod(p + ARROW_TRACK, span) + span, span) - ARROW_TRACK;
}

}  // namespace

void Card::hammerPick() { control_->strikeWith(*this); }

void Card::makeChain() {
  if (m_tieLian) {
    m_tieLian->setActive(true);
    return;
  }
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(CHAIN_TEMPLATE);
  if (!dynamic_cast<engine::Image*>(made.get())) made = std::make_unique<engine::Image>("tielian", "card/tielian");
  made->setName("tielian");
  m_tieLian = static_cast<engine::Image*>(body->addChild(std::move(made)));
  m_tieLian->setSize({CARD_WIDTH, CARD_HEIGHT});
  m_tieLian->setActive(true);
}

float Card::playChain(const std::string& clip) {
  auto* clips = m_tieLian ? m_tieLian->getComponent<TweenClips>() : nullptr;
  if (!clips || !clips->play(clip)) return 0;
  return clips->duration(clip);
}

void Card::hideChain() {
  if (m_tieLian) m_tieLian->setActive(false);
}

void Card::showIceState() {
  const int32_t kind = m_specialType();
  m_ice->setActive(isIceCode(kind));
  if (kind == CardCode::Ice) m_ice->setSprite("card/gongneng_ice1");
}

void Card::fadeOut(float grow, std::function<void()> done) {
  canClick = false;
  engine::Node* root = node();
  root->setTakesTaps(false);
  auto leave = engine::tween::sequence(root);
  if (grow > 1) leave.append(engine::tween::scaleTo(root, grow, GROW_TIME));
  leave.append(engine::tween::fadeGroupTo(root, 0, FADE_TIME));
  leave.appendCallback([self = engine::NodeRef(root), done = std::move(done)] {
    if (done) done();
    if (self) self->destroy();
  });
}

void Card::update(float dt) {
  if (!jiantou1->active() || !isArrowCode(m_specialType())) return;
  const float direction = m_specialType() == CardCode::ArrowUp ? 1.0f : -1.0f;
  arrowScroll_ = onTrack(arrowScroll_ + direction * ARROW_SPEED * dt);
  const float places[] = {arrowScroll_, onTrack(arrowScroll_ + ARROW_TRACK)};
  engine::Image* chevrons[] = {jiantou1, jiantou2};
  for (int i = 0; i < 2; ++i) {
    const float along = places[i] / ARROW_TRACK;  // -1 .. 1
    chevrons[i]->setPosition(0, places[i]);
    chevrons[i]->setAlpha(1 - ARROW_FADE * along * along);
  }
}
