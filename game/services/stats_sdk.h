#pragma once
// The statistics service's level hooks; they build their event and send nothing.
#include <cstdint>

class StatsSdk {
 public:
  static void StartLevel(int32_t level);
  static void FinishLevel(int32_t level);
  static void FailLevel(int32_t level);
};
