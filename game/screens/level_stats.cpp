#include "game/screens/level_stats.h"

#include <numeric>

#include "game/frame/player_stats.h"
#include "game/state/const_value.h"
#include "game/table/game_control.h"

namespace {

PlayerStats::Level levelOnTable() {
  PlayerStats::Level level;
  if (const GameControl* gc = ConstValue::gameControl) {
    level.longestCombo = gc->model().counters.longestStreak;
    level.boosters = std::accumulate(std::begin(gc->boostersUsed), std::end(gc->boostersUsed), 0);
  }
  return level;
}

}  // namespace

void LevelStats::levelWon() { PlayerStats::recordWin(levelOnTable()); }

void LevelStats::levelGivenUp() { PlayerStats::recordLoss(levelOnTable()); }
