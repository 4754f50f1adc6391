#pragma once
// The shapes behind jumps, shakes and punches, as plain functions of the
// tween's eased fraction t in 0..1 (each is 0 at t = 0 and t = 1).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::curves {

// Height above the straight path of `numJumps` arcs of `power`, each a quad
// out on the way up and a quad in on the way down.
float jumpOffset(float t, float power, int numJumps);

// The points a shake passes through: about `vibrato` per second, strength
// falling linearly to 0, each direction turned about 180 degrees from the last
// by up to `randomness` degrees either way. Same seed, same points.
std::vector<Vec2> shakePoints(uint64_t seed, float duration, float strength, int vibrato,
                              float randomness);
// The offset at t along the path 0 -> points[0] -> ... -> points.back() (= 0).
Vec2 shakeOffset(const std::vector<Vec2>& points, float t);

// A decaying spring: `vibrato` half swings, the first toward the punch; the
// swings back past the start are scaled by `elasticity` (0..1).
float punchFactor(float t, int vibrato, float elasticity);

}  // namespace engine::curves
