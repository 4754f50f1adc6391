#pragma once
// The daily missions' progress counter. The game screen reports every cleared
// card, booster use and combo reward here.
#include <cstdint>

class TaskManager {
 public:
  // One event for the missions: a suit (1..4) or an event type code, a kind, a count.
  static void DOTask(int32_t type, int32_t kind, int32_t count);
  // Makes sure today's mission list is loaded; false when there is none yet.
  // The missions feature fills it in; until then there is never a list.
  static bool GetTaskList();
  // True when one of the first three missions reached 100 % but is not
  // claimed yet; false while there is no mission list.
  static bool HasReadyMission();
  // Writes the mission list to its save file.
  static void SaveTaskList();
};
