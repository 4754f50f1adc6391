#pragma once
// The game's uniform random generators. Two process-wide streams, seeded
// together from the command line so a whole play-through can be replayed:
// rules() for everything that decides play (the deal, rule choices, meter
// types) and effects() for cosmetics (wiggles, shakes, coin scatter), so a
// cosmetic change never changes a seeded deal. The algorithm is our own
// (xoshiro256**) so a seed gives the same game on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed);
  void seed(uint64_t seed);
  // Integer in [a, b); returns a when b <= a.
  int range(int a, int b);
  // Float in [a, b).
  float range(float a, float b);
  // Float in [0, 1).
  float value();
  uint64_t next64();

  // The two streams; unseeded runs start them from the time of first use.
  static Random& rules();
  static Random& effects();
  // Seeds both streams from one number (effects from a value derived from it).
  static void seedAll(uint64_t seed);

 private:
  uint64_t s_[4];
};

}  // namespace engine
