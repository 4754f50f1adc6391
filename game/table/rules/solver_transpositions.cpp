#include "game/table/rules/solver_transpositions.h"

#include <algorithm>

namespace {

constexpr size_t FIRST_BUCKETS = 256;      // 16 KB: a small deal never leaves the first-level cache
constexpr size_t MOST_BUCKETS = 1u << 19;  // 32 MB

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

}  // namespace

SolverTranspositions::SolverTranspositions() : buckets_(new Bucket[MOST_BUCKETS]) { startSearch(); }
SolverTranspositions::~SolverTranspositions() = default;

void SolverTranspositions::startSearch() {
  used_ = FIRST_BUCKETS;
  std::fill(buckets_.get(), buckets_.get() + used_, Bucket{});
  count_ = 0;
}

// One mix is enough: the key is compared whole, the hash only spreads the buckets.
uint64_t SolverTranspositions::hash(const SolverKey& key) { return mix(key.removed ^ key.rest * 0x9E3779B97F4A7C15ULL); }

bool SolverTranspositions::insert(const SolverKey& key, uint64_t h) {
  if (count_ > used_ * 3 && used_ < MOST_BUCKETS) grow();
  Bucket& b = buckets_[h & (used_ - 1)];
  for (SolverKey& s : b.slot) {
    if (s == key) return false;
    if (s.rest == 0) {
      s = key;
      ++count_;
      return true;
    }
  }
  b.slot[h >> 62] = key;  // full: an old state makes room
  return true;
}

// Doubles the table; each state stays in its bucket or moves to the new twin.
void SolverTranspositions::grow() {
  const size_t old = used_;
  used_ *= 2;
  std::fill(buckets_.get() + old, buckets_.get() + used_, Bucket{});
  for (size_t i = 0; i < old; ++i) {
    Bucket& b = buckets_[i];
    size_t kept = 0, moved = 0;
    SolverKey stay[WAYS] = {};
    for (const SolverKey& s : b.slot) {
      if (s.rest == 0) continue;
      if ((hash(s) & (used_ - 1)) == i)
        stay[kept++] = s;
      else
        buckets_[i + old].slot[moved++] = s;
    }
    std::copy(stay, stay + WAYS, b.slot);
  }
}
