/*
 * Reports and saves have no effect, and both queries always answer false.
 */
#include "game/features/missions/task_manager.h"

void TaskManager::DOTask(int32_t /*type*/, int32_t /*kind*/, int32_t /*count*/) {}

bool TaskManager::GetTaskList() { return false; }

bool TaskManager::HasReadyMission() { return false; }

void TaskManager::SaveTaskList() {}
