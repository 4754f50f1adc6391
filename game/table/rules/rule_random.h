#pragma once
// Where the table's rules draw their chances (the deck, random suits and
// ranks, meter types): an interface, so the rules build without the engine
// and a solver or a test can feed them a stream of its own.
#include <cstdint>

class RuleRandom {
 public:
  virtual ~RuleRandom() = default;
  // An integer in [a, b); a when b <= a.
  virtual int32_t range(int32_t a, int32_t b) = 0;
};
