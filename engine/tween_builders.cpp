// The tween:: builders: each captures its start value when the tween starts
// and returns the setter for an eased fraction.
#include "engine/node.h"
#include "engine/core/random.h"
#include "engine/tween.h"
#include "engine/tween_curves.h"
#include "engine/tween_state.h"

namespace engine::tween {

namespace {

// Not clamped: back and elastic eases give fractions outside 0..1, and those must carry on past
// the ends. lerp(10, 20, 1.1) is 21.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A tween of one node property from its value at the start to `to(from)`.
template <class T, class Get, class Set, class To>
Tween property(Node* node, const char* what, float duration, Get get, Set set, To to) {
  // The outer lambda is the state's `begin`, the inner one its `apply`. Both hold a raw node
  // pointer, which relies on TweenState testing alive() before it shows a time or rewinds.
  return makeNodeTween(node, what, duration, [node, get, set, to]() -> TweenState::Apply {
    T from = get(*node);
    // Worked out once per tween, not once per loop: a moveBy of 5 from x = 10 with three Restart
    // loops runs 10 to 15 three times and never reaches 25.
    T end = to(from);
    return [node, set, from, end](float t) { set(*node, lerp(from, end, t)); };
  });
}

// A tween of one node property that swings around its value at the start:
// `makeOffset` runs when the tween starts and gives the offset for a fraction.
template <class T, class Get, class Set, class MakeOffset>
Tween around(Node* node, const char* what, float duration, Get get, Set set, MakeOffset makeOffset) {
  // Each frame writes start value plus offset, not current value plus offset, so nothing
  // accumulates, and an offset of 0 at the end puts the start value back.
  return makeNodeTween(node, what, duration, [node, get, set, makeOffset]() -> TweenState::Apply {
    T from = get(*node);
    auto offset = makeOffset();
    return [node, set, from, offset](float t) { set(*node, from + offset(t)); };
  });
}

// Offsets that spring out to `punch` and settle back to none.
template <class T>
auto punched(T punch, int vibrato, float elasticity) {
  // Two stages to suit around(): the outer lambda is its `makeOffset`, the inner one the offset.
  // With punch {20, 0} a factor of 0.5 gives {10, 0}.
  return [=] { return [=](float t) { return punch * curves::punchFactor(t, vibrato, elasticity); }; };
}

// Random offsets that fade out, the same for every start of one tween; `pick`
// takes what the property needs from each 2D offset.
template <class Pick>
auto shaken(float duration, float strength, int vibrato, float randomness, Pick pick) {
  // The seed is drawn while the builder runs, so even a tween that never starts advances
  // Random::effects().
  return [=, seed = Random::effects().next64()] {
    // The points are built once, when the tween starts; each frame only looks up an offset among
    // them.
    return [points = curves::shakePoints(seed, duration, strength, vibrato, randomness), pick](float t) {
      return pick(curves::shakeOffset(points, t));
    };
  };
}

// The `auto` return type drops references, so the getters yield copies and a captured start value
// cannot change as the node moves.
constexpr auto getPosition = [](const Node& n) { return n.position(); };
constexpr auto setPosition = [](Node& n, Vec2 p) { n.setPosition(p); };
constexpr auto getScale = [](const Node& n) { return n.scale(); };
constexpr auto setScale = [](Node& n, Vec2 s) { n.setScale(s); };
constexpr auto getRotation = [](const Node& n) { return n.rotation(); };
constexpr auto setRotation = [](Node& n, float r) { n.setRotation(r); };

// Ignores the start value; it only gives a constant end the `to(from)` form that property() calls.
template <class T>
auto fixed(T value) {
  return [value](T) { return value; };
}

}  // namespace

// The value type has to be spelled out, since property() cannot deduce T from the lambdas it is
// given.
Tween moveTo(Node* node, Vec2 target, float duration) {
  return property<Vec2>(node, "moveTo", duration, getPosition, setPosition, fixed(target));
}

// The end is taken from the position at the start, so in a sequence the delta adds to wherever the
// earlier steps left the node.
Tween moveBy(Node* node, Vec2 delta, float duration) {
  return property<Vec2>(node, "moveBy", duration, getPosition, setPosition,
                        [delta](Vec2 from) { return from + delta; });
}

// Writes the whole position with y held at its start value, so a moveY running at the same time
// does not blend with it: the setter that runs last wins. Use moveTo for both axes.
Tween moveX(Node* node, float x, float duration) {
  return property<Vec2>(node, "moveX", duration, getPosition, setPosition,
                        [x](Vec2 from) { return Vec2{x, from.y}; });
}

Tween moveY(Node* node, float y, float duration) {
  return property<Vec2>(node, "moveY", duration, getPosition, setPosition,
                        [y](Vec2 from) { return Vec2{from.x, y}; });
}

Tween jumpTo(Node* node, Vec2 target, float jumpPower, int numJumps, float duration) {
  return makeNodeTween(node, "jumpTo", duration, [=]() -> TweenState::Apply {
    Vec2 from = node->position();
    return [=](float t) {
      // The eased fraction drives both the straight path and the arcs. Where the path is at y = 50
      // and the arc is 40 high, the node stands at 90; the arc is 0 at t = 1, so it lands on the
      // target.
      Vec2 p = lerp(from, target, t);
      p.y += curves::jumpOffset(t, jumpPower, numJumps);
      node->setPosition(p);
    };
  });
}

Tween scaleTo(Node* node, float scale, float duration) { return scaleTo(node, Vec2{scale, scale}, duration); }

Tween scaleTo(Node* node, Vec2 scale, float duration) {
  return property<Vec2>(node, "scaleTo", duration, getScale, setScale, fixed(scale));
}

Tween scaleX(Node* node, float x, float duration) {
  return property<Vec2>(node, "scaleX", duration, getScale, setScale,
                        [x](Vec2 from) { return Vec2{x, from.y}; });
}

Tween fadeTo(Node* node, float alpha, float duration) {
  return property<float>(
      node, "fadeTo", duration, [](const Node& n) { return n.color().a; },
      [](Node& n, float a) { n.setAlpha(a); }, fixed(alpha));
}

Tween fadeGroupTo(Node* node, float alpha, float duration) {
  return property<float>(
      node, "fadeGroupTo", duration, [](const Node& n) { return n.groupAlpha(); },
      [](Node& n, float a) { n.setGroupAlpha(a); }, fixed(alpha));
}

// Alpha is part of the colour here, so this also moves the value that fadeTo animates.
Tween colorTo(Node* node, Color color, float duration) {
  return property<Color>(
      node, "colorTo", duration, [](const Node& n) { return n.color(); },
      [](Node& n, Color c) { n.setColor(c); }, fixed(color));
}

// A plain interpolation of the numbers: 350 to 10 turns back through 340 degrees, not forward
// through 20.
Tween rotateTo(Node* node, float degrees, float duration) {
  return property<float>(node, "rotateTo", duration, getRotation, setRotation, fixed(degrees));
}

// Whole turns are kept: 720 from a start of 30 heads for 750 and spins twice.
Tween rotateBy(Node* node, float degrees, float duration) {
  return property<float>(node, "rotateBy", duration, getRotation, setRotation,
                         [degrees](float from) { return from + degrees; });
}

Tween tiltTo(Node* node, Vec2 tilt, float duration) {
  return property<Vec2>(
      node, "tiltTo", duration, [](const Node& n) { return n.tilt(); },
      [](Node& n, Vec2 t) { n.setTilt(t); }, fixed(tilt));
}

// The path follows the eased fraction: under the default OutQuad, half the time already shows t =
// 0.75. Choose Ease::Linear for an even pace.
Tween shakePosition(Node* node, float duration, float strength, int vibrato, float randomness) {
  return around<Vec2>(node, "shakePosition", duration, getPosition, setPosition,
                      shaken(duration, strength, vibrato, randomness, [](Vec2 offset) { return offset; }));
}

// A rotation shakes by the horizontal offsets.
Tween shakeRotation(Node* node, float duration, float strength, int vibrato, float randomness) {
  return around<float>(node, "shakeRotation", duration, getRotation, setRotation,
                       shaken(duration, strength, vibrato, randomness, [](Vec2 offset) { return offset.x; }));
}

Tween punchPosition(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return around<Vec2>(node, "punchPosition", duration, getPosition, setPosition, punched(punch, vibrato, elasticity));
}

// The punch is added to the scale, not multiplied: from {1, 1}, a punch of {0.2, 0.2} at factor 1
// shows {1.2, 1.2}.
Tween punchScale(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  return around<Vec2>(node, "punchScale", duration, getScale, setScale, punched(punch, vibrato, elasticity));
}

Tween punchRotation(Node* node, float punch, float duration, int vibrato, float elasticity) {
  return around<float>(node, "punchRotation", duration, getRotation, setRotation,
                       punched(punch, vibrato, elasticity));
}

// Unlike the node builders, `from` is fixed by the caller and not read at the start.
Tween value(Node* owner, float from, float to, float duration, std::function<void(float)> setter) {
  return makeTween(owner, duration, [from, to, setter = std::move(setter)]() -> TweenState::Apply {
    return [from, to, setter](float t) {
      // With an empty setter the tween still runs its time and fires onComplete, so it can serve
      // as a timer.
      if (setter) setter(lerp(from, to, t));
    };
  });
}

}  // namespace engine::tween
