#pragma once
// When each special kind joins the levels and how many special cards a level
// gets. Kinds with a tip are introduced on the level whose tip explains them
// (plus cards 10, +2 cards 15, ice and hammers 30, the wild 50, colour cards
// 70, coloured wilds 90), the others later (coin cards, chains, arrows, double
// ice); a new kind shows up often for a while, then joins the mix, whose
// density rises with the level. Now and then a wild waits in the pile.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"
#include "tools/levelgen/layout_sketch.h"

struct SpecialKind {
  const char* name;
  std::vector<int32_t> codes;  // the file codes it is drawn from
  int32_t firstLevel;          // no level before this one has it
  bool hasTip;                 // its first level is an introduction level
};

const std::vector<SpecialKind>& specialKinds();
// The kind a file code belongs to (nullptr for 0 and unknown codes).
const SpecialKind* kindOfCode(int32_t code);

struct SpecialPlan {
  std::vector<int32_t> tableau;     // a code per special tableau card to place
  std::vector<int32_t> drawValues;  // wilds (100..102) waiting in the pile, top first
};

// The plan of map level `level` for a tableau of `cards` cards; `extra` more
// (or, below 0, fewer) special cards than the schedule's density: the tuner's knob.
SpecialPlan planSpecials(int32_t level, int cards, int extra, Chance& chance);

// Places the plan on the cards: ice never covers a hammer, plus cards go where
// nothing lies on their enlarged face, cards that pay out when uncovered go
// where something covers them. Kinds that find no place are left out.
void placeSpecials(std::vector<CardData>& cards, const SpecialPlan& plan, Chance& chance);

// Puts the pile's waiting wilds at their places from the top for a pile of
// `drawCardSize` cards (those deeper than the pile are left out).
std::vector<std::string> drawListFor(const SpecialPlan& plan, int32_t drawCardSize);
// How deep the pile's waiting wilds lie (from the top), by their order in the plan.
int32_t drawWildDepth(size_t index);

// What the schedule forbids or misses on level `level` (the checker's rules).
std::vector<std::string> scheduleFaults(const MapData& map, int32_t level);
