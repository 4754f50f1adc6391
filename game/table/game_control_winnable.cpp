// GameControl: the "winnable deals only" preference. When it is on, the
// whole deal is fixed before the first card shows (the tableau values and the
// pile order, drawn by the deck rules) and drawn again until the exact solver
// proves it winnable, within a budget; otherwise the ordinary deal follows,
// whose values are dealt as the cards turn.
#include "engine/core/prefs.h"
#include "game/services/debug_mgr.h"
#include "game/table/rules/deal_solver.h"
#include "game/table/game_control.h"
#include "game/table/rules/winnable_deal.h"

namespace {

// The player never waits more than this before the deal starts.
constexpr double WINNABLE_DEAL_SECONDS = 0.05;

}  // namespace

bool GameControl::winnableDealsOnly() { return engine::Prefs::global().getInt(WINNABLE_DEALS_PREF, 0) != 0; }

void GameControl::fixWinnableDeal() {
  DealSolver solver;
  const WinnableDeal found = findWinnableDeal(mapData, curLevel, ruleRandom_, solver,
                                              {.maxDeals = 1 << 20, .seconds = WINNABLE_DEAL_SECONDS});
  if (found.deal) {
    mapData = std::move(*found.deal);
    return;
  }
  DebugMgr::Log("GameControl: no winnable deal of " + mapName + " was proven in " + std::to_string(found.tries) +
                " tries; dealing as usual");
}
