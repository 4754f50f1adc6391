#pragma once
// A deal fixed before the first card shows: every tableau value and the
// whole pile order drawn at once by the game's own deck rules, written back
// as a level file whose cards are all fixed. The exact solver takes such
// files; the "winnable deals only" table and the level generator make them.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"

class RuleRandom;

// What a level leaves to chance: tableau cards without a fixed value (no rank,
// a random suit, or a fixed card repeated, which the deal makes random) and
// draw positions without an entry.
struct OpenCards {
  std::vector<int32_t> tableauKeys;
  std::vector<int32_t> drawPositions;
  bool any() const { return !tableauKeys.empty() || !drawPositions.empty(); }
};

OpenCards openCardsOf(const MapData& map);
// "tableau cards 3 7; draw positions 0 1"
std::string describeOpenCards(const OpenCards& open);

// Deals the level on a table model (so the tableau is dealt exactly as the
// game deals it) and then draws the open pile positions from the same deck,
// top first, in the order the pile would deal them. The result has no open card.
MapData fixDeal(const MapData& map, int32_t level, RuleRandom& random);
