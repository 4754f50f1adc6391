#pragma once
// The daily missions' state: the three current missions (saved in
// "/task_data.fun"), the pool of kinds new missions are drawn from and the
// packaged configuration. It hears every cleared card, booster use, combo
// reward and level result through the game's events (see
// register_missions.cpp) and counts them by mission kind; the mission page
// (TaskPage) draws, claims and swaps them through TaskDay.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/state/run_values.h"
#include "game/state/save_file.h"
#include "game/state/task.h"
#include "game/state/task_config.h"

// The mission kinds, by the numbers the configuration and the save file use.
// Kinds 1 to 4 are the suits of the cleared card (its CardColor value).
enum class MissionCode : int32_t {
  DiamondCleared = 1,
  ClubCleared = 2,
  HeartCleared = 3,
  SpadeCleared = 4,
  WildUsed = 5,
  Unused = 6,  // never offered, never reported
  StarsEarned = 7,
  LevelsWon = 8,
  ThreeStarWins = 9,
  CoinsEarned = 10,
  ComboMeterFilled = 11,
  UndoUsed = 12,
  Add5Used = 13,
};

class TaskManager {
 public:
  static constexpr std::string_view FILE_NAME = "/task_data.fun";
  static constexpr const char* CONFIG = "taskConfig";

  static inline TaskList& curTaskLists = RunState::values.curTaskLists;
  static inline std::optional<TaskConfig>& taskConfig = RunState::values.taskConfig;
  static inline std::vector<int32_t>& taskNotes = RunState::values.taskNotes;

  // One event for the missions: a mission kind, a variant flag (every
  // reporter passes 1), a count. Ignored during the album's locked days and
  // while no list is loaded; nothing is saved (the result popups save).
  static void DOTask(int32_t id, int32_t without, int32_t num);
  static void DOTask(MissionCode code, int32_t num) { DOTask(static_cast<int32_t>(code), 1, num); }
  // Makes sure today's mission list is loaded; false when there is none yet.
  static bool GetTaskList();
  // True when one of the three missions reached 100 % but is not claimed yet.
  static bool HasReadyMission();
  // Writes the mission list when it holds any; an empty list is never written.
  static void SaveTaskList();
  // Reads "taskConfig" once; its entries that cannot be offered are logged by name.
  static void LoadTaskConfig();
  static void AddTaskList(int32_t id, bool without, int32_t gold, int32_t targetNum, int32_t completeNum);
  static bool SaveData(const TaskList& list);
  static SaveFile::Result<TaskList> LoadData();

  // ----- the pool
  // One new mission from the pool (its entry leaves the pool); false when the
  // pool holds no kind the configuration offers.
  static bool getTask();
  // Three new missions, then the list is saved.
  static void get3Task();
  // A kind index drawn from the pool for a change (its entry leaves the pool), or nullopt.
  static std::optional<int32_t> drawKind();
  // Puts a mission's kind back into the pool.
  static void returnKind(const Task& task) { taskNotes.push_back(task.id - 1); }
  // The configuration's entry of a mission, or null.
  static const TaskData* kindOf(const Task& task);
};
