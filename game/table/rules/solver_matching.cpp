#include "game/table/rules/solver_matching.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t MOST_NODES = 64;

uint64_t bit(size_t i) { return uint64_t{1} << i; }

// The cards in a set. The build targets every x86-64, where std::popcount
// is a library call; this one is inlined.
int cardCount(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

size_t classIndex(uint64_t classBit) { return static_cast<size_t>(std::countr_zero(classBit)); }

}  // namespace

bool SolverMatching::prepare(const std::vector<MatchingCard>& cards, const std::vector<uint64_t>& pileClasses,
                             int classes) {
  ready_ = false;
  suppliers_.clear();
  takers_.clear();
  chains_.clear();
  if (classes > static_cast<int>(MOST_NODES)) return false;
  // The pile and the current card supply one class each: those come first, at their class's index.
  for (int c = 0; c < classes; ++c) suppliers_.push_back({bit(static_cast<size_t>(c)), 0});
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i].becomes) continue;
    auto s = std::find_if(suppliers_.begin(), suppliers_.end(),
                          [&](const Supplier& g) { return g.classes == cards[i].becomes; });
    if (s == suppliers_.end()) s = suppliers_.insert(suppliers_.end(), {cards[i].becomes, 0});
    s->cards |= bit(i);
  }
  std::vector<uint64_t> breaksOn;
  for (const MatchingCard& c : cards)
    if (c.chained) {
      chains_.push_back({static_cast<int>(suppliers_.size()), c.slot});
      breaksOn.push_back(c.breaksOn);
      suppliers_.push_back({0, 0});
    }
  if (suppliers_.size() > MOST_NODES) return false;

  // With chains a card also counts by what it becomes: that is what a break throws.
  struct Group {
    uint64_t playsOn, becomes, cards;
  };
  std::vector<Group> groups;
  for (size_t i = 0; i < cards.size(); ++i) {
    const MatchingCard& c = cards[i];
    if (!c.playsOn) continue;
    const uint64_t becomes = chains_.empty() ? 0 : c.becomes;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const Group& x) { return x.playsOn == c.playsOn && x.becomes == becomes; });
    if (g == groups.end()) g = groups.insert(groups.end(), {c.playsOn, becomes, 0});
    g->cards |= bit(i);
  }
  if (groups.size() > MOST_NODES) return false;
  for (const Group& g : groups) {
    uint64_t reach = 0;
    for (size_t s = 0; s < suppliers_.size(); ++s)
      if (suppliers_[s].classes & g.playsOn) reach |= bit(s);
    for (size_t k = 0; k < chains_.size(); ++k)
      if (breaksOn[k] & g.becomes) reach |= bit(static_cast<size_t>(chains_[k].supplier));
    takers_.push_back({g.cards, reach});
  }
  // The choosiest takers first, so the greedy pass rarely has to move a unit.
  std::stable_sort(takers_.begin(), takers_.end(),
                   [](const Taker& a, const Taker& b) { return cardCount(a.suppliers) < cardCount(b.suppliers); });

  const size_t n = suppliers_.size();
  pileAhead_.assign((pileClasses.size() + 1) * n, 0);
  for (size_t d = pileClasses.size(); d-- > 0;) {
    std::copy_n(&pileAhead_[(d + 1) * n], n, &pileAhead_[d * n]);
    ++pileAhead_[d * n + classIndex(pileClasses[pileClasses.size() - 1 - d])];
  }
  ready_ = true;
  return true;
}

bool SolverMatching::lost(uint64_t remaining, size_t drawn, uint64_t current, uint64_t previous,
                          uint64_t special) const {
  const size_t n = suppliers_.size();
  int room[MOST_NODES];
  uint64_t spare = 0;  // suppliers with room left
  const uint8_t* ahead = &pileAhead_[drawn * n];
  for (size_t s = 0; s < n; ++s) {
    room[s] = cardCount(suppliers_[s].cards & remaining) + ahead[s];
    if (room[s]) spare |= bit(s);
  }
  auto add = [&](size_t s) {
    ++room[s];
    spare |= bit(s);
  };
  add(classIndex(current));
  bool unbroken = false;
  for (const Chain& c : chains_)
    if (!((special >> c.slot) & 1)) {
      add(static_cast<size_t>(c.supplier));
      unbroken = true;
    }
  if (unbroken && previous) add(classIndex(previous));

  // A matching by augmenting paths: units are handed out greedily, and a
  // taker that finds no room moves earlier takers along to suppliers that have some.
  uint8_t flow[MOST_NODES][MOST_NODES];
  uint64_t usedBy[MOST_NODES];  // per supplier: the takers holding its units
  std::fill_n(usedBy, n, 0);
  for (size_t t = 0; t < takers_.size(); ++t) {
    int need = cardCount(takers_[t].cards & remaining);
    if (!need) continue;
    std::fill_n(flow[t], n, 0);
    while (need > 0) {
      if (const uint64_t direct = takers_[t].suppliers & spare) {
        const auto s = static_cast<size_t>(std::countr_zero(direct));
        const int take = std::min(need, room[s]);
        need -= take;
        room[s] -= take;
        if (!room[s]) spare &= ~bit(s);
        flow[t][s] = static_cast<uint8_t>(flow[t][s] + take);
        usedBy[s] |= bit(t);
        continue;
      }
      // Breadth first from t: through full suppliers to the takers holding them.
      size_t supplierFrom[MOST_NODES], takerFrom[MOST_NODES];
      uint64_t seenSuppliers = takers_[t].suppliers, seenTakers = bit(t), frontier = seenSuppliers;
      for (uint64_t f = frontier; f; f &= f - 1) supplierFrom[std::countr_zero(f)] = t;
      int found = -1;
      while (frontier && found < 0) {
        uint64_t next = 0;
        for (uint64_t f = frontier; f && found < 0; f &= f - 1) {
          const auto s = static_cast<size_t>(std::countr_zero(f));
          for (uint64_t z = usedBy[s] & ~seenTakers; z; z &= z - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(z));
            seenTakers |= bit(k);
            takerFrom[k] = s;
            const uint64_t reach = takers_[k].suppliers & ~seenSuppliers;
            for (uint64_t r = reach; r; r &= r - 1) supplierFrom[std::countr_zero(r)] = k;
            seenSuppliers |= reach;
            next |= reach;
            if (reach & spare) {
              found = std::countr_zero(reach & spare);
              break;
            }
          }
        }
        frontier = next;
      }
      if (found < 0) return true;
      // One unit moves along the path back to t.
      auto s = static_cast<size_t>(found);
      if (!--room[s]) spare &= ~bit(s);
      while (true) {
        const size_t k = supplierFrom[s];
        flow[k][s] = static_cast<uint8_t>(flow[k][s] + 1);
        usedBy[s] |= bit(k);
        if (k == t) break;
        const size_t from = takerFrom[k];
        if (!--flow[k][from]) usedBy[from] &= ~bit(k);
        s = from;
      }
      --need;
    }
  }
  return false;
}
