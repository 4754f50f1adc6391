#pragma once
// The statistics service's hooks and the way to the game's store page. No
// statistics service is connected: each hook writes its event to the event
// log (kind "stats"), the level hooks as "start", "success" and "fail" with
// the level.
#include <cstdint>
#include <string>

class StatsSdk {
 public:
  // The hooks are ready from their first use; this only marks the start.
  static void Init();
  static void StartLevel(int32_t level);
  static void FinishLevel(int32_t level);
  static void FailLevel(int32_t level);
  // A named hook with one parameter, and one without.
  static void Event(const std::string& eventName, const std::string& paramName, const std::string& value);
  static void Event(const std::string& eventName);
  // Opens the game's page in the store. The desktop build has no store: it
  // opens the project page of the "store_url" setting in the browser, or
  // only logs when none is set.
  static void openAPPinMarket();
};
