/*
 * Makes a node from the named template, places it on top of its siblings and starts its motion. A
 * positive life gets the swell, turn and fade, and ends in the node's destruction; otherwise the
 * node only swells and is left to the caller.
 */
#include "game/frame/effects.h"

#include "engine/resources.h"
#include "engine/tween.h"

namespace {

constexpr float START_SCALE = 0.6f;
constexpr float SWELL_SCALE = 1.1f;
constexpr float TURN = 40;  // degrees over the whole life
// Shares of the life: an effect of 2 s swells for 0.8 s, and fades from 1 s to 2 s.
constexpr float SWELL_PART = 0.4f;
constexpr float FADE_PART = 0.5f;
constexpr float KEPT_SWELL = 0.3f;  // seconds, for an effect the caller removes

}  // namespace

engine::Node* playEffect(const std::string& name, engine::Node* parent, engine::Vec2 at, float life, float scale) {
  if (!parent) return nullptr;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(name);
  if (!made) return nullptr;
  engine::Node* effect = parent->addChild(std::move(made));
  effect->setPosition(at);
  effect->setScale(scale * START_SCALE);
  effect->setAsLastSibling();
  if (life <= 0) {
    // OutBack overshoots the target and comes back, so the effect settles at exactly the scale
    // asked for.
    engine::tween::scaleTo(effect, scale, KEPT_SWELL).ease(engine::Ease::OutBack);
    return effect;
  }
  engine::tween::scaleTo(effect, scale * SWELL_SCALE, life * SWELL_PART).ease(engine::Ease::OutQuad);
  engine::tween::rotateBy(effect, TURN, life).ease(engine::Ease::Linear);
  // The caller may destroy the effect early, so the last step goes through a checked reference. A
  // caller that keeps the returned pointer must likewise not use it past the effect's life.
  engine::tween::sequence(effect)
      .appendInterval(life * FADE_PART)
      .append(engine::tween::fadeGroupTo(effect, 0, life * (1 - FADE_PART)))
      .appendCallback([ref = engine::NodeRef(effect)] {
        if (ref) ref->destroy();
      });
  return effect;
}
