/*
 * Fixes and solves one deal after another until a proof is won, and hands back the counts and the
 * last proof even when no deal was found.
 */
#include "game/table/rules/winnable_deal.h"

#include <chrono>

#include "game/table/rules/fixed_deal.h"

WinnableDeal findWinnableDeal(const MapData& map, int32_t level, RuleRandom& random, DealSolver& solver,
                              const WinnableSearch& search) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  WinnableDeal out;
  while (out.tries < search.maxDeals) {
    SolveLimits limits;
    limits.maxStates = search.statesPerDeal;
    if (search.seconds > 0) {
      // Each deal gets only what the earlier ones left: of 10 seconds with 4 used, the next solve
      // may take 6.
      limits.seconds = search.seconds - std::chrono::duration<double>(Clock::now() - start).count();
      if (limits.seconds <= 0) break;
    }
    MapData deal = fixDeal(map, level, random);
    ++out.tries;
    out.proof = solver.solve(deal, level, limits);
    out.states += out.proof.states;
    if (out.proof.won()) {
      out.deal = std::move(deal);
      break;
    }
    if (!out.proof.error.empty()) break;  // no deal of this level can be solved
  }
  return out;
}
