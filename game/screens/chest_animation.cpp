/*
 * Plays a chest's idle or open animation by tweening the chest node and its optional lid, glow and
 * rays children. Both animations begin with stop(), so tweens of the previous one do not fight the
 * new ones over scale and rotation.
 */
#include "game/screens/chest_animation.h"

#include "engine/tween.h"
#include "game/services/debug_mgr.h"

namespace tween = engine::tween;

void ChestAnimation::play(const std::string& name) {
  if (name == IDLE) {
    idle();
  } else if (name == OPEN) {
    open();
  } else {
    DebugMgr::LogError("ChestAnimation: no animation \"" + name + "\"", node());
    // An unknown name leaves the running animation and `current_` as they were.
    return;
  }
  current_ = name;
}

void ChestAnimation::stop() {
  // Tweens are killed before the pose is reset, or a running one would write over it. The parts
  // carry tweens of their own and are cleared separately; their positions and scales are not
  // restored here.
  tween::killTweensOf(node());
  for (const char* part : {"lid", "glow", "rays"})
    if (engine::Node* n = node()->find(part)) tween::killTweensOf(n);
  node()->setScale(1);
  node()->setRotation(0);
}

void ChestAnimation::idle() {
  stop();
  engine::Node* chest = node();
  auto rock = tween::sequence(chest);
  // Rocks 0, 3, -3, 0 degrees. The middle swing covers 6 degrees, twice the others, and so gets
  // twice the time. One round lasts 0.45 + 0.9 + 0.45 + 0.6 = 2.4 seconds.
  rock.append(tween::rotateTo(chest, 3, 0.45f).ease(engine::Ease::InOutSine))
      .append(tween::rotateTo(chest, -3, 0.9f).ease(engine::Ease::InOutSine))
      .append(tween::rotateTo(chest, 0, 0.45f).ease(engine::Ease::InOutSine))
      .appendInterval(0.6f)
      .loops(-1);
  if (engine::Node* glow = chest->find("glow")) {
    glow->setActive(true);
    glow->setScale(0.8f);
    // Yoyo plays each second pass backwards, so the glow breathes between 0.8 and 1.0 without a
    // jump.
    tween::scaleTo(glow, 1.0f, 0.8f).ease(engine::Ease::InOutSine).loops(-1, engine::LoopType::Yoyo);
  }
}

void ChestAnimation::open() {
  stop();
  engine::Node* chest = node();
  auto squash = tween::sequence(chest);
  squash.append(tween::scaleTo(chest, {1.12f, 0.9f}, 0.12f))
      .append(tween::scaleTo(chest, {0.95f, 1.08f}, 0.12f))
      .append(tween::scaleTo(chest, 1.0f, 0.16f).ease(engine::Ease::OutBack));
  if (engine::Node* lid = chest->find("lid")) {
    // The lid's target is an offset from where it stands at this call.
    const engine::Vec2 closed = lid->position();
    tween::sequence(lid)
        .appendInterval(0.12f)
        .append(tween::moveTo(lid, closed + engine::Vec2{-30, 95}, 0.35f).ease(engine::Ease::OutCubic))
        .join(tween::rotateTo(lid, 28, 0.35f).ease(engine::Ease::OutCubic));
  }
  if (engine::Node* glow = chest->find("glow")) {
    glow->setActive(true);
    glow->setScale(0.4f);
    tween::sequence(glow)
        .appendInterval(0.15f)
        .append(tween::scaleTo(glow, 1.8f, 0.5f).ease(engine::Ease::OutBack));
  }
  if (engine::Node* rays = chest->find("rays")) {
    rays->setActive(true);
    rays->setScale(0.2f);
    tween::sequence(rays).appendInterval(0.15f).append(tween::scaleTo(rays, 1.6f, 0.6f).ease(engine::Ease::OutCubic));
    // Runs beside the scale sequence at 360 / 12 = 30 degrees a second and goes on until stop()
    // kills it.
    tween::rotateBy(rays, -360, 12).ease(engine::Ease::Linear).loops(-1);
  }
}
