#include "game/launch_options.h"

#include "game/state/data_manager.h"

void writeStartCoins(const LaunchOptions& options) {
  if (!options.coins) return;
  DataManager::GetGameData().coin = *options.coins;
  DataManager::SetGameData();
}
