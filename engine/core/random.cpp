#include "engine/core/random.h"

#include <chrono>

namespace engine {

namespace {

uint64_t splitmix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The effects stream must not replay the rules stream's numbers for the same seed.
constexpr uint64_t EFFECTS_SALT = 0xEFFEC75EEDull;

}  // namespace

Random::Random(uint64_t seed) { this->seed(seed); }

void Random::seed(uint64_t seed) {
  for (auto& word : s_) word = splitmix64(seed);
}

uint64_t Random::next64() {
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// Lemire's multiply-and-reject: unbiased without a division in the common case.
int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  uint64_t m = (next64() >> 32) * span;
  auto low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = static_cast<uint32_t>(-span) % span;
    while (low < threshold) {
      m = (next64() >> 32) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(m >> 32));
}

float Random::value() {
  // The top 24 bits fill a float's mantissa exactly, so the result is below 1.
  return static_cast<float>(next64() >> 40) * (1.0f / 16'777'216.0f);
}

float Random::range(float a, float b) {
  if (!(b > a)) return a;
  float v = a + (b - a) * value();
  return v < b ? v : a;
}

Random& Random::rules() {
  static Random stream(clockSeed());
  return stream;
}

Random& Random::effects() {
  static Random stream(clockSeed() ^ EFFECTS_SALT);
  return stream;
}

void Random::seedAll(uint64_t seed) {
  rules().seed(seed);
  effects().seed(seed ^ EFFECTS_SALT);
}

}  // namespace engine
