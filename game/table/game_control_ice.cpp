// GameControl: hammer cards and the ice they break. A hammer that turns face
// up strikes a waiting ice card, an ice card that turns face up calls a
// waiting hammer; the hammer and its target move (`jumping`) until the ice
// breaks, so a second strike running meanwhile picks neither.
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/tween_clips.h"
#include "game/table/game_control.h"

namespace {

constexpr float HAMMER_WAIT = 0.5f;    // the hammer shows where it came from
constexpr float HAMMER_FLIGHT = 0.6f;
constexpr float BEAT_TO_BREAK = 0.5f;  // from its arrival to the ice breaking
constexpr float EFFECT_LIFE = 0.6f;    // the break's effects, after the break
const engine::Vec2 HAMMER_AT_ICE{110, 80};
const engine::Vec2 SPLINTERS_AT_ICE{10, -50};

}  // namespace

int32_t GameControl::findHumerCard() const {
  const CardId hammer = model_->findHumerCard();
  return hammer == NO_CARD ? -1 : model_->card(hammer).key;
}

bool GameControl::findIceCard() const { return model_->findIceCard(); }

void GameControl::strikeWith(Card& hammer) {
  const HammerResult struck = model_->hammerPick(hammer.id());
  hammer.canClick = false;
  scheduleUncoverFlips(struck.uncovered);
  pickOut(hammer.m_key());
  hummerCard(hammer.node()->position());
  clearUndoListByAdd2Card();
  if (struck.collectedBalloon) sendBalloon(hammer);
  hammer.fadeOut(1, nullptr);
}

void GameControl::hummerCard(engine::Vec2 from) {
  const CardId target = model_->takeIceTarget();
  Card* ice = view(target);
  if (!ice) return;
  if (panel) panel->setActive(true);
  playCue("hammer");
  const engine::Vec2 at = ice->node()->position();
  auto effect = [this](const char* name, engine::Vec2 place) -> engine::Node* {
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(name);
    if (!made) return nullptr;
    engine::Node* n = board()->addChild(std::move(made));
    n->setPosition(place);
    return n;
  };
  const engine::NodeRef hammer = effect("Prefabs/chuizi", from);

  auto& scheduler = engine::Scheduler::global();
  scheduler.after(node(), HAMMER_WAIT, [hammer, to = at + HAMMER_AT_ICE] {
    if (!hammer) return;
    engine::tween::moveTo(hammer.get(), to, HAMMER_FLIGHT).ease(engine::Ease::InOutSine).onComplete([hammer] {
      if (auto* clips = hammer ? hammer->getComponent<TweenClips>() : nullptr) clips->play("hammerBeat");
    });
  });
  scheduler.after(node(), HAMMER_WAIT + HAMMER_FLIGHT + BEAT_TO_BREAK,
                  [this, hammer, at, effect, target] {
                    if (panel) panel->setActive(false);
                    playCue("icebreak");
                    const engine::NodeRef shards = effect("Prefabs/iceCard", at);
                    const engine::NodeRef splinters = effect("Prefabs/icebreak", at + SPLINTERS_AT_ICE);
                    engine::Scheduler::global().after(node(), EFFECT_LIFE, [hammer, shards, splinters] {
                      for (const engine::NodeRef& n : {hammer, shards, splinters})
                        if (n) n->destroy();
                    });
                    model_->breakIce(target);
                    if (Card* card = view(target)) card->showIceState();
                  });
}
