/*
 * Passes each save or statistics update on to the class that owns the data. A won or given-up
 * level also reads its counters from the running game, so those calls must come while that game is
 * still registered.
 */
#include "game/screens/result_saves.h"

#include <numeric>

#include "game/features/missions/task_manager.h"
#include "game/frame/player_stats.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"

namespace {

// The statistics of the level on the game screen.
PlayerStats::Level levelOnTable(int32_t coins) {
  PlayerStats::Level level;
  level.coins = coins;
  // With no game registered only the coins are set.
  if (const GameControl* gc = ConstValue::gameControl) {
    level.longestCombo = gc->model().counters.longestStreak;
    // Adds up the entries: {1, 0, 2} records 3.
    level.boosters = std::accumulate(std::begin(gc->boostersUsed), std::end(gc->boostersUsed), 0);
  }
  return level;
}

}  // namespace

void ResultSaves::gameData() {
  DataManager::SetGameData();
}

void ResultSaves::timeInfo() {
  TimeManger::SetTimeInfo();
}

void ResultSaves::missions() {
  TaskManager::SaveTaskList();
}

void ResultSaves::levelWon(int32_t coins) {
  PlayerStats::recordWin(levelOnTable(coins));
}

void ResultSaves::levelGivenUp() {
  PlayerStats::recordLoss(levelOnTable(0));
}

void ResultSaves::coinsEarned(int32_t coins) {
  PlayerStats::addCoins(coins);
}
