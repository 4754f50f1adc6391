#pragma once
// The daily missions' progress counter. The game screen reports every cleared
// card, booster use and combo reward here.
#include <cstdint>

class TaskManager {
 public:
  // One event for the missions: a suit (1..4) or an event type code, a kind, a count.
  static void DOTask(int32_t type, int32_t kind, int32_t count);
};
