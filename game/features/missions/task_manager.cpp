/*
 * Keeps the current missions, counts progress into them and draws new ones from a pool of kinds.
 * The list, the pool and the configuration are shared run state. GetTaskList fills the list from
 * the save file and takes the loaded kinds out of the pool, while drawKind takes out one kind for
 * each new mission. Pool entries are zero-based configuration indexes and a task's id is treated
 * as one higher, so code crossing between the two shifts by one.
 */
#include "game/features/missions/task_manager.h"

#include <algorithm>

#include "engine/core/asset_roots.h"
#include "engine/core/random.h"
#include "game/services/debug_mgr.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

void TaskManager::DOTask(int32_t id, int32_t /*without*/, int32_t num) {
  if (TimeManger::GetTimeInfo().lockPaster || curTaskLists.empty()) return;
  for (Task& task : curTaskLists) {
    // Progress goes to every mission with this id, a claimed one included, and completeNum may run
    // past targetNum.
    if (task.id != id) continue;
    task.completeNum += num;
    task.percent = taskPercent(task.completeNum, task.targetNum);
  }
}

bool TaskManager::GetTaskList() {
  if (!curTaskLists.empty()) return true;
  SaveFile::Result<TaskList> loaded = LoadData();
  if (!loaded.record) return false;
  if (loaded.record->empty()) {
    if (loaded.status != SaveFile::Status::Repaired) return false;
    // The file's missions were unusable: today's counters stay, the missions are new.
    LoadTaskConfig();
    get3Task();
    return !curTaskLists.empty();
  }
  curTaskLists = std::move(*loaded.record);
  for (const Task& task : curTaskLists) {
    // One entry leaves the pool per loaded mission: id 5 removes one 4, and a kind that is not in
    // the pool is skipped.
    auto it = std::find(taskNotes.begin(), taskNotes.end(), task.id - 1);
    if (it != taskNotes.end()) taskNotes.erase(it);
  }
  return true;
}

bool TaskManager::HasReadyMission() {
  for (size_t i = 0; i < curTaskLists.size() && i < RecordRanges::MISSION_SLOTS; ++i)
    if (!curTaskLists[i].finish && curTaskLists[i].percent >= 1) return true;
  return false;
}

void TaskManager::SaveTaskList() {
  if (!curTaskLists.empty()) SaveData(curTaskLists);
}

void TaskManager::LoadTaskConfig() {
  if (taskConfig) return;
  std::optional<std::string> text = engine::AssetRoots::global().text(CONFIG);
  std::vector<std::string> errors;
  if (text) taskConfig = TaskConfig::parse(*text, errors);
  if (!text) errors.push_back(std::string("taskConfig: the packaged configuration is missing"));
  for (const std::string& error : errors) DebugMgr::LogError(error);
  // Without a usable configuration no mission is drawn; the game goes on.
  if (!taskConfig) taskConfig = TaskConfig{};
}

void TaskManager::AddTaskList(int32_t id, bool without, int32_t gold, int32_t targetNum, int32_t completeNum) {
  curTaskLists.Add(Task{id, without, gold, targetNum, completeNum, taskPercent(completeNum, targetNum), false});
}

bool TaskManager::SaveData(const TaskList& list) { return SaveFile::save(FILE_NAME, list); }

SaveFile::Result<TaskList> TaskManager::LoadData() {
  return SaveFile::load<TaskList>(FILE_NAME, [](TaskList& list) { return repairRanges(list); });
}

std::optional<int32_t> TaskManager::drawKind() {
  LoadTaskConfig();
  // Kinds the configuration cannot offer stay in the pool, never drawn.
  std::vector<size_t> usable;
  for (size_t i = 0; i < taskNotes.size(); ++i)
    if (taskConfig->offers(taskNotes[i])) usable.push_back(i);
  if (usable.empty()) return std::nullopt;
  const size_t at = usable[static_cast<size_t>(engine::Random::rules().range(0, static_cast<int>(usable.size())))];
  // The position is one in the pool, not in usable: with pool 0, 5, 7 and 5 not offered, usable
  // holds 0 and 2, and picking 2 draws and erases kind 7.
  const int32_t kind = taskNotes[at];
  taskNotes.erase(taskNotes.begin() + static_cast<std::ptrdiff_t>(at));
  return kind;
}

bool TaskManager::getTask() {
  std::optional<int32_t> kind = drawKind();
  if (!kind) {
    DebugMgr::LogError("missions: the pool holds no kind the configuration offers");
    return false;
  }
  const TaskData& data = taskConfig->task[static_cast<size_t>(*kind)];
  AddTaskList(data.id, false, 0, data.normal, 0);
  return true;
}

void TaskManager::get3Task() {
  for (int i = 0; i < RecordRanges::MISSION_SLOTS; ++i)
    if (!getTask()) break;
  // Runs after an early break too, so a list with fewer than three missions is saved as well.
  SaveTaskList();
}

const TaskData* TaskManager::kindOf(const Task& task) {
  LoadTaskConfig();
  const auto index = static_cast<size_t>(task.id - 1);
  // The pointer leads into taskConfig, so it is valid only while that configuration stays in
  // place.
  return task.id >= 1 && index < taskConfig->task.size() ? &taskConfig->task[index] : nullptr;
}
