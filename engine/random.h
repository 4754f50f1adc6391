#pragma once
// The game's uniform random generator. One process-wide stream, seedable from
// the command line so a whole play-through can be replayed; the algorithm is
// our own (xoshiro256**) so a seed gives the same game on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(uint64_t seed);
  // Integer in [a, b); returns a when b <= a.
  static int range(int a, int b);
  // Float in [a, b).
  static float range(float a, float b);
  // Float in [0, 1).
  static float value();
  static uint64_t next64();
};

}  // namespace engine
