#include "game/features/missions/task_manager.h"

void TaskManager::DOTask(int32_t /*id*/, int32_t /*without*/, int32_t /*num*/) {}

bool TaskManager::GetTaskList() { return false; }

bool TaskManager::HasReadyMission() { return false; }

void TaskManager::SaveTaskList() {}
