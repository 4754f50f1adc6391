#pragma once
// A fixed set of deals of the classic golf shape, the family's usual yardstick
// for solvers: seven columns of five cards, each covering the one below, one
// card face up as the current card and sixteen in the pile. Ordinary cards
// only; ranks wrap from K to A as everywhere on our table. Deal k is a
// shuffle of the 52 cards from seed k, so the set never changes.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/rules/map_data.h"

namespace golf {

constexpr int COLUMNS = 7;
constexpr int DEPTH = 5;
constexpr int PILE = 17;    // sixteen to draw and the opening current card
constexpr int LEVEL = 40;   // past every tutorial: the undo history runs

inline MapData deal(uint64_t seed) {
  engine::Random random(seed);
  std::vector<int32_t> numbers(CARD_COUNT);
  std::iota(numbers.begin(), numbers.end(), 0);
  for (int i = CARD_COUNT - 1; i > 0; --i) std::swap(numbers[static_cast<size_t>(i)], numbers[static_cast<size_t>(random.range(0, i + 1))]);
  MapData map;
  map.level = LEVEL;
  map.drawCardSize = PILE;
  size_t next = 0;
  // Column c holds keys c*5 (at the back) to c*5+4 (open, at the front).
  for (int c = 0; c < COLUMNS; ++c)
    for (int row = 0; row < DEPTH; ++row) {
      CardData d;
      d.key = c * DEPTH + row;
      const int32_t n = numbers[next++];
      d.point = rankOfNumber(n);
      d.color = suitOfNumber(n);
      d.position = {static_cast<float>(-300 + 100 * c), static_cast<float>(300 - 40 * row), 0};
      if (row + 1 < DEPTH) d.preCardList = {d.key + 1};
      map.gameCardList.push_back(d);
    }
  for (int p = 0; p < PILE; ++p) map.drawCardList.push_back(std::to_string(p) + "#" + std::to_string(numbers[next++] + 1));
  return map;
}

// Deals 1 to `count`.
inline std::vector<std::pair<MapData, int32_t>> deals(int count) {
  std::vector<std::pair<MapData, int32_t>> out;
  for (int k = 1; k <= count; ++k) out.emplace_back(deal(static_cast<uint64_t>(k)), LEVEL);
  return out;
}

}  // namespace golf
