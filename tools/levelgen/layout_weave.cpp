#include "tools/levelgen/layout_weave.h"

#include <algorithm>
#include <numeric>

#include "game/table/cover_rule.h"

void weaveOverlaps(Sketch& sketch) {
  std::vector<Slot>& slots = sketch.slots;
  const size_t n = slots.size();
  std::vector<std::vector<size_t>> overlaps(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (!surelyApart({slots[i].x, slots[i].y, slots[i].rot}, {slots[j].x, slots[j].y, slots[j].rot}, 0) &&
          coversCard({slots[i].x, slots[i].y, slots[i].rot}, {slots[j].x, slots[j].y, slots[j].rot})) {
        overlaps[i].push_back(j);
        overlaps[j].push_back(i);
      }
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return slots[a].layer < slots[b].layer; });
  std::vector<int> colour(n, -1);
  for (size_t i : order) {
    std::vector<bool> used;
    for (size_t j : overlaps[i]) {
      if (colour[j] < 0) continue;
      if (used.size() <= static_cast<size_t>(colour[j])) used.resize(static_cast<size_t>(colour[j]) + 1, false);
      used[static_cast<size_t>(colour[j])] = true;
    }
    int c = 0;
    while (static_cast<size_t>(c) < used.size() && used[static_cast<size_t>(c)]) ++c;
    colour[i] = c;
  }
  // Within a colour the picture's own order still decides the keys.
  for (size_t i = 0; i < n; ++i) slots[i].layer = colour[i] + slots[i].layer * 1e-6;
}

int longestCoverChain(const std::vector<std::vector<int32_t>>& coverLists) {
  std::vector<int> chain(coverLists.size(), 0);
  int longest = 0;
  for (size_t i = coverLists.size(); i-- > 0;) {
    for (int32_t k : coverLists[i])
      if (k > 0 && static_cast<size_t>(k) < chain.size()) chain[i] = std::max(chain[i], chain[static_cast<size_t>(k)] + 1);
    longest = std::max(longest, chain[i]);
  }
  return longest;
}
