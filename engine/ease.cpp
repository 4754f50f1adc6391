// Robert Penner's easing equations on a normalised time t in 0..1.
#include <cmath>
#include <numbers>

#include "engine/tween.h"

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1, because n equals d * d. The second is centred on 1.5 / d
// and reaches 0.5 / d to each side, so its ends are 0.25 + 0.75 = 1.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t, float overshoot) {
  // Pins the ends exactly; OutElastic's formula alone would finish about 0.0005 above 1. Between
  // them, the Back and Elastic curves may leave 0..1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The InOut curves run the In shape to 0.5, then its mirror image: t = 0.75 gives 1 - 0.25 / 2
    // = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    // Dips below 0 first: with s = 1, t = 0.25 gives 0.03125 - 0.0625 = -0.03125.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      float s2 = s * 1.525f;
      float u = 2 * t;
      if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
      // Moves u from 1..2 to -1..0, so both halves give 0.5 at t = 0.5.
      u -= 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * PI / 3));
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * PI / 3)) + 1;
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

}  // namespace engine
