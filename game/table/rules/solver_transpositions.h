#pragma once
// The exact solver's transposition table: the states already searched, as
// packed keys in buckets of one cache line each. It grows with the search up
// to a fixed size and then forgets old states to make room, which costs only
// a second search of a forgotten state, never a wrong answer: the search only
// ever stores states it has finished. Each search starts by clearing just the
// part it used last time, so thousands of small deals in a row stay cheap.
#include <cstddef>
#include <cstdint>
#include <memory>

// No member initialisers: the table is allocated uninitialised, so its pages
// are only touched once a search grows into them.
struct SolverKey {
  uint64_t removed;  // tableau cards gone
  uint64_t rest;     // pile position, current card, the card before it, special cards (never 0)
  bool operator==(const SolverKey&) const = default;
};

class SolverTranspositions {
 public:
  SolverTranspositions();
  ~SolverTranspositions();
  // Forgets every state.
  void startSearch();
  // Where a key lives: computed once per state, for the prefetch and the insert.
  static uint64_t hash(const SolverKey& key);
  // True when the key (with that hash) was not there yet (it is now).
  bool insert(const SolverKey& key, uint64_t hash);
  // Starts loading the bucket of that hash into the cache.
  void prefetch(uint64_t hash) const { __builtin_prefetch(&buckets_[hash & (used_ - 1)]); }
  size_t size() const { return count_; }

 private:
  static constexpr size_t WAYS = 4;
  struct alignas(64) Bucket {
    SolverKey slot[WAYS];
  };
  void grow();

  std::unique_ptr<Bucket[]> buckets_;
  size_t used_ = 0;  // buckets in use, a power of two
  size_t count_ = 0;
};
