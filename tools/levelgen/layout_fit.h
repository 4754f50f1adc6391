#pragma once
// Turns a sketch into tableau cards that keep the layout rules: keys by layer
// (lower layers first, the top row first within a layer), the picture scaled
// into the board area and centred, near-touches moved apart or together
// (mirror images move alike, so a symmetric picture stays symmetric), and the
// cover lists taken from the cover rule.
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"
#include "tools/levelgen/layout_sketch.h"

struct FittedLayout {
  std::vector<CardData> cards;
  std::vector<std::string> faults;  // what still breaks a rule (empty when the layout can be used)
  double shrink = 1;                // how much the spacing had to shrink to fit the board
  bool ok() const { return faults.empty() && !cards.empty(); }
};

FittedLayout fitLayout(const Sketch& sketch);

// The rules of a card list alone, as a level file would hold it.
std::vector<std::string> cardListFaults(const std::vector<CardData>& cards);
