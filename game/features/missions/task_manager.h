#pragma once
// The daily missions' progress counter. It hears every cleared card, booster
// use, combo reward and level result through the game's events (see
// register_missions.cpp) and counts them by mission kind.
#include <cstdint>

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
  // One event for the missions: a mission kind, a variant flag (every reporter passes 1), a count.
  static void DOTask(int32_t id, int32_t without, int32_t num);
  static void DOTask(MissionCode code, int32_t num) { DOTask(static_cast<int32_t>(code), 1, num); }
  // Makes sure today's mission list is loaded; false when there is none yet.
  // The missions feature fills it in; until then there is never a list.
  static bool GetTaskList();
  // True when one of the first three missions reached 100 % but is not
  // claimed yet; false while there is no mission list.
  static bool HasReadyMission();
  // Writes the mission list to its save file.
  static void SaveTaskList();
};
