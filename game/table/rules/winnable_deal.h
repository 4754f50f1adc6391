#pragma once
// Looks for a deal of a level that the exact solver proves winnable: fixes a
// whole deal by the game's deck rules, solves it, and tries again until one
// is won or the budget is spent. The "winnable deals only" table runs it on a
// time budget; the level generator and its checker on a state budget, so the
// same seed always finds the same deal.
#include <cstdint>
#include <optional>

#include "game/table/rules/deal_solver.h"
#include "game/table/rules/map_data.h"

class RuleRandom;

struct WinnableSearch {
  int maxDeals = 1;            // deals to try at most
  uint64_t statesPerDeal = 0;  // 0: no limit
  double seconds = 0;          // for all the deals together; 0: no limit
};

struct WinnableDeal {
  std::optional<MapData> deal;  // the fixed deal proven winnable, if one was found
  SolveResult proof;            // the winning line (or the last deal's answer)
  int tries = 0;                // deals drawn
  uint64_t states = 0;          // states searched over all of them
};

WinnableDeal findWinnableDeal(const MapData& map, int32_t level, RuleRandom& random, DealSolver& solver,
                              const WinnableSearch& search);
