/*
 * Restacks a sketch so that no two overlapping cards share a level, and measures how deep cover
 * lists run. weaveOverlaps links each overlapping pair in both directions, then colours the cards
 * so that linked ones differ. The colour becomes the new layer, with the old layer scaled down to
 * a tiebreak.
 */
#include "tools/levelgen/layout_weave.h"

#include <algorithm>
#include <numeric>

#include "game/table/rules/cover_rule.h"

namespace {

using Overlaps = std::vector<std::vector<size_t>>;

// Returns the lowest colour that no overlapping card holds: neighbours on 0 and 2 give 1. Cards
// still at -1 don't count, so a card without coloured neighbours gets 0.
int smallestFree(const Overlaps& overlaps, const std::vector<int>& colour, size_t i) {
  std::vector<bool> used;
  for (size_t j : overlaps[i]) {
    if (colour[j] < 0) continue;
    if (used.size() <= static_cast<size_t>(colour[j])) used.resize(static_cast<size_t>(colour[j]) + 1, false);
    used[static_cast<size_t>(colour[j])] = true;
  }
  int c = 0;
  while (static_cast<size_t>(c) < used.size() && used[static_cast<size_t>(c)]) ++c;
  return c;
}

// Greedy colouring in the picture's own stacking order.
std::vector<int> inOrder(const std::vector<Slot>& slots, const Overlaps& overlaps) {
  std::vector<size_t> order(slots.size());
  std::iota(order.begin(), order.end(), 0);
  // Lower layers choose first, and equal layers keep their slot order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return slots[a].layer < slots[b].layer; });
  std::vector<int> colour(slots.size(), -1);
  for (size_t i : order) colour[i] = smallestFree(overlaps, colour, i);
  return colour;
}

// DSatur: the card whose neighbours already use the most colours goes next;
// it needs fewer colours than any fixed order. The classes are then stacked
// by the picture's own layers, so what the picture puts on top mostly stays there.
std::vector<int> fewestColours(const std::vector<Slot>& slots, const Overlaps& overlaps) {
  const size_t n = slots.size();
  std::vector<int> colour(n, -1);
  for (size_t done = 0; done < n; ++done) {
    size_t best = n;
    size_t bestSaturation = 0;
    for (size_t i = 0; i < n; ++i) {
      if (colour[i] >= 0) continue;
      std::vector<int> seen;
      for (size_t j : overlaps[i])
        if (colour[j] >= 0 && std::find(seen.begin(), seen.end(), colour[j]) == seen.end()) seen.push_back(colour[j]);
      // The test for best == n must come first, as overlaps[best] would be out of range before a
      // card is picked. Ties in saturation go to the card with more overlaps, then to the lower
      // index.
      const bool better = best == n || seen.size() > bestSaturation ||
                          (seen.size() == bestSaturation && overlaps[i].size() > overlaps[best].size());
      if (better) {
        best = i;
        bestSaturation = seen.size();
      }
    }
    colour[best] = smallestFree(overlaps, colour, best);
  }
  // smallestFree skips no number, so every class up to the highest has a member and the averages
  // below never divide by zero.
  const int classes = n ? *std::max_element(colour.begin(), colour.end()) + 1 : 0;
  std::vector<double> height(static_cast<size_t>(classes), 0);
  std::vector<int> members(static_cast<size_t>(classes), 0);
  for (size_t i = 0; i < n; ++i) {
    height[static_cast<size_t>(colour[i])] += slots[i].layer;
    ++members[static_cast<size_t>(colour[i])];
  }
  std::vector<int> rank(static_cast<size_t>(classes));
  std::iota(rank.begin(), rank.end(), 0);
  std::stable_sort(rank.begin(), rank.end(), [&](int a, int b) {
    return height[static_cast<size_t>(a)] / members[static_cast<size_t>(a)] <
           height[static_cast<size_t>(b)] / members[static_cast<size_t>(b)];
  });
  // Inverts the ranking: mean layers 5, 1, 3 give rank 1, 2, 0 and level 2, 0, 1. Renaming whole
  // classes keeps overlapping cards on different levels.
  std::vector<int> level(static_cast<size_t>(classes));
  for (int r = 0; r < classes; ++r) level[static_cast<size_t>(rank[static_cast<size_t>(r)])] = r;
  for (int& c : colour) c = level[static_cast<size_t>(c)];
  return colour;
}

int colours(const std::vector<int>& colour) {
  return colour.empty() ? 0 : *std::max_element(colour.begin(), colour.end()) + 1;
}

}  // namespace

void weaveOverlaps(Sketch& sketch, int mostColours) {
  std::vector<Slot>& slots = sketch.slots;
  const size_t n = slots.size();
  Overlaps overlaps(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const CardRect a{slots[i].x, slots[i].y, slots[i].rot}, b{slots[j].x, slots[j].y, slots[j].rot};
      if (!surelyApart(a, b, 0) && coversCard(a, b)) {
        overlaps[i].push_back(j);
        overlaps[j].push_back(i);
      }
    }
  std::vector<int> colour = inOrder(slots, overlaps);
  // mostColours only triggers the second attempt; the result may still use more.
  if (colours(colour) > mostColours) {
    const std::vector<int> fewer = fewestColours(slots, overlaps);
    if (colours(fewer) < colours(colour)) colour = fewer;
  }
  // Within a colour the picture's own order still decides the keys.
  for (size_t i = 0; i < n; ++i) slots[i].layer = colour[i] + slots[i].layer * 1e-6;
}

// Counts links, not cards: lists {1}, {2}, {} give 2. Walking backwards means chain[k] is final
// only for k above i, so lists must point to later cards. Entries of zero or less, or past the
// end, are skipped.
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
