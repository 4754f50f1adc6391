#pragma once
// Tweens and sequences, read like a sentence:
//   tween::moveTo(card, {50, -470}, 0.6f).ease(Ease::Linear).onComplete(land);
// A tween is bound to its target node and dies silently with it (firing
// onKill, never onComplete). Start values are taken when the tween starts
// (after its delay). Leftover time of a finished step carries into the next
// step of a sequence; the first frame's dt is never discarded.
//
// Every tween ends exactly once: onComplete when it reaches its end (or is
// killed with complete = true), onKill otherwise. The default ease is OutQuad
// for tweens and Linear for sequences. A tween made inside a callback starts
// on the next update. Inside a sequence, a step whose target died (or that was
// killed by id or target) is skipped: its onKill fires, its time still passes,
// and the sequence goes on to the later steps and completes normally.
// Tweens keep running while their node is inactive; kill them if that matters.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class Image;

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic,
  OutBounce,
};
// The eased fraction for t in 0..1 (back eases use `overshoot`).
float applyEase(Ease ease, float t, float overshoot = 1.70158f);

enum class LoopType { Restart, Yoyo };

struct TweenState;

// A shared handle to a tween or a sequence. An empty handle ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : s_(std::move(state)) {}

  Tween& ease(Ease ease, float overshoot = 1.70158f);
  Tween& delay(float seconds);
  Tween& loops(int count, LoopType type = LoopType::Restart);  // -1 = endless
  Tween& id(std::string id);
  Tween& onComplete(std::function<void()> fn);
  Tween& onKill(std::function<void()> fn);  // killed, or its target died
  // Binds the tween's life to another node as well (the target binds it already).
  Tween& link(Node* owner);

  // Stops it; with complete = true it first jumps to the end and fires
  // onComplete (an endless tween: the end of its current loop).
  void kill(bool complete = false);
  bool isActive() const;
  float duration() const;  // one loop, without the delay
  float elapsed() const;   // within the current loop, after the delay
  explicit operator bool() const { return s_ != nullptr; }
  const std::shared_ptr<TweenState>& state() const { return s_; }

 protected:
  std::shared_ptr<TweenState> s_;
};

// A timeline of tweens, intervals and callbacks. Tweens added to a sequence
// stop running on their own and are driven by it; an endless tween plays one
// loop there. A sequence takes no new steps once it has started, and only
// tweens that have not run yet become steps. Callbacks run each time the
// timeline passes them (every loop, both ways of a yoyo); a step's onComplete
// runs each time the timeline reaches that step's end going forward.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}
  Sequence& append(Tween t);               // after everything so far
  Sequence& join(Tween t);                 // together with the last appended step
  Sequence& insert(float atTime, Tween t);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float atTime, std::function<void()> fn);
};

namespace tween {

Tween moveTo(Node* node, Vec2 target, float duration);
Tween moveBy(Node* node, Vec2 delta, float duration);
Tween moveX(Node* node, float x, float duration);
Tween moveY(Node* node, float y, float duration);
// Moves to `target` along `numJumps` arcs of height `jumpPower` (canvas units).
Tween jumpTo(Node* node, Vec2 target, float jumpPower, int numJumps, float duration);
Tween scaleTo(Node* node, float scale, float duration);
Tween scaleTo(Node* node, Vec2 scale, float duration);
Tween scaleX(Node* node, float x, float duration);
Tween fadeTo(Node* node, float alpha, float duration);       // the node's own colour alpha
Tween fadeGroupTo(Node* node, float alpha, float duration);  // its group alpha
Tween colorTo(Node* node, Color color, float duration);
Tween rotateTo(Node* node, float degrees, float duration);   // from the current angle, no wrap
Tween rotateBy(Node* node, float degrees, float duration);
Tween tiltTo(Node* node, Vec2 tilt, float duration);
Tween fillTo(Image* image, float amount, float duration);
// Random offsets that fade out; vibrato = shakes per second-ish, randomness in degrees.
Tween shakePosition(Node* node, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween shakeRotation(Node* node, float duration, float strength, int vibrato = 10, float randomness = 90);
// Springs away by `punch` and back to the start value.
Tween punchPosition(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchScale(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Node* node, float punch, float duration, int vibrato = 10, float elasticity = 1);
// A plain value; `owner` (may be null) bounds its life.
Tween value(Node* owner, float from, float to, float duration, std::function<void(float)> setter);
Sequence sequence(Node* owner = nullptr);

// Kill every tween whose target or link is `node` / whose id is `id`; returns how many.
int killTweensOf(Node* node, bool complete = false);
int killById(const std::string& id, bool complete = false);

}  // namespace tween

// Steps every live tween in creation order; the app calls update once a frame.
class TweenManager {
 public:
  static TweenManager& global();
  // One frame of `micros` microseconds of game time.
  void update(int64_t micros);
  size_t activeCount() const;
  void clear();  // drops everything without callbacks (tests)
  void add(const std::shared_ptr<TweenState>& state);
  // Kills every running tween (nested ones included) that `match` accepts; returns how many.
  int kill(const std::function<bool(const TweenState&)>& match, bool complete);

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  bool updating_ = false;
};

}  // namespace engine
