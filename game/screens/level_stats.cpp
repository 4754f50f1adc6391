/*
 * Passes the table's current level figures to the player statistics as a win or a loss, or empty
 * figures when no game control exists.
 */
#include "game/screens/level_stats.h"

#include "game/frame/player_stats.h"
#include "game/state/const_value.h"
#include "game/table/game_control.h"

namespace {

PlayerStats::Level levelOnTable() {
  const GameControl* gc = ConstValue::gameControl;
  return gc ? gc->levelStats() : PlayerStats::Level{};
}

}  // namespace

void LevelStats::levelWon() { PlayerStats::recordWin(levelOnTable()); }

void LevelStats::levelGivenUp() { PlayerStats::recordLoss(levelOnTable()); }
