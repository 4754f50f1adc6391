#pragma once
// The statistics service's level hooks (they build their event and send
// nothing) and the way to the game's store page.
#include <cstdint>
#include <string>

class StatsSdk {
 public:
  // The hooks are ready from their first use; this only marks the start.
  static void Init();
  static void StartLevel(int32_t level);
  static void FinishLevel(int32_t level);
  static void FailLevel(int32_t level);
  // A named event of the game's own ("video_change_task").
  static void Event(const std::string& name);
  // Opens the game's page in the store. The desktop build has no store: it
  // opens the project page of the "store_url" setting in the browser, or
  // only logs when none is set.
  static void openAPPinMarket();
};
