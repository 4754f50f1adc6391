#include "game/screens/result_saves.h"

#include "game/features/missions/task_manager.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"

void ResultSaves::gameData() {
  if (!GameControl::isTestRun) DataManager::SetGameData();
}

void ResultSaves::timeInfo() {
  if (!GameControl::isTestRun) TimeManger::SetTimeInfo();
}

void ResultSaves::missions() {
  if (!GameControl::isTestRun) TaskManager::SaveTaskList();
}
