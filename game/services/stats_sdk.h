#pragma once
// The statistics service's level hooks; they build their event and send nothing.
#include <cstdint>

class StatsSdk {
 public:
  // The hooks are ready from their first use; this only marks the start.
  static void Init();
  static void StartLevel(int32_t level);
  static void FinishLevel(int32_t level);
  static void FailLevel(int32_t level);
};
