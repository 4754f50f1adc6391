/*
 * Picks a spin's segment by running weight totals and trims the turned angle to under one circle.
 */
#include "game/features/spin/spin_wheel.h"

#include <cmath>

int32_t SpinWheel::segmentFor(int32_t b) {
  int32_t total = 0;
  for (int32_t s = 0; s < SEGMENTS; ++s) {
    total += TABLE[static_cast<size_t>(s)].weight;
    // A draw of 10 fails 10 < 10 at segment 0, then passes 10 < 20 at segment 1.
    if (b < total) return s;
  }
  return SEGMENTS - 1;
}

float SpinWheel::kept(float degrees) { return std::fmod(degrees, 360.0f); }
