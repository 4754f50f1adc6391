/*
 * Turns an eased fraction into jump heights, shake offsets and punch factors, without touching a
 * node or a clock. A shake takes two calls: shakePoints builds the fading path from a seed, then
 * shakeOffset walks those kept points for each fraction. Fractions outside 0..1 give no offset, so
 * an overshooting ease cannot displace the end.
 */
#include "engine/tween_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::curves {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// A small private stream per shake, so shakes never disturb the game's Random.
class LocalStream {
 public:
  explicit LocalStream(uint64_t seed) : state_(seed) {}
  float unit() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(z >> 40) * (1.0f / 16'777'216.0f);
  }

 private:
  uint64_t state_;
};

}  // namespace

float jumpOffset(float t, float power, int numJumps) {
  if (numJumps <= 0 || t <= 0 || t >= 1) return 0;
  // Each jump spans two units, the even one rising: t = 0.25 with two jumps gives 1, the first
  // peak.
  float u = t * static_cast<float>(numJumps) * 2;
  float phase = std::floor(u);
  float f = u - phase;
  bool rising = static_cast<int>(phase) % 2 == 0;
  float height = rising ? 1 - (1 - f) * (1 - f) : 1 - f * f;
  return power * height;
}

std::vector<Vec2> shakePoints(uint64_t seed, float duration, float strength, int vibrato,
                              float randomness) {
  LocalStream rng(seed);
  // Two points at least keep `count - 1` above zero: 0.1 s at vibrato 10 rounds to 1 and becomes
  // 2.
  int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(count));
  float angle = rng.unit() * 360;
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) angle += 180 + (rng.unit() * 2 - 1) * randomness;
    float s = strength * (1 - static_cast<float>(i) / static_cast<float>(count - 1));
    float rad = angle * PI / 180;
    points.push_back({std::cos(rad) * s, std::sin(rad) * s});
  }
  points.push_back({0, 0});
  return points;
}

Vec2 shakeOffset(const std::vector<Vec2>& points, float t) {
  if (points.empty() || t <= 0 || t >= 1) return {};
  float x = t * static_cast<float>(points.size());
  auto i = std::min(static_cast<size_t>(x), points.size() - 1);
  float f = x - static_cast<float>(i);
  Vec2 from = i == 0 ? Vec2{} : points[i - 1];
  return from + (points[i] - from) * f;
}

float punchFactor(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  float swing = std::sin(PI * static_cast<float>(std::max(1, vibrato)) * t);
  // Elasticity 0 flattens the backward swings, leaving only those toward the punch.
  if (swing < 0) swing *= std::clamp(elasticity, 0.0f, 1.0f);
  return swing * (1 - t);
}

}  // namespace engine::curves
