#pragma once
// One way to derive a seed from another and a number (a level, a deal, a
// step of the tuning), so every stream the tool uses is independent of the
// others and of the order the work is done in.
#include <cstdint>

constexpr uint64_t mixSeed(uint64_t a, uint64_t b) {
  uint64_t z = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
