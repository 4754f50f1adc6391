/*
 * Sorts wins into tiers (up to 2, 3 to 5, 6, 7 up); zero also gets the first, so ask
 * streakToolsApply beforehand.
 */
#include "game/table/rules/streak_tools.h"

bool streakToolsApply(int32_t level, int32_t openStreakLevel, int32_t wins) {
  return level > openStreakLevel && wins > 0;
}

StreakTools streakToolsFor(int32_t wins) {
  if (wins <= 2) return {1, 0, 0, "", 0.1f};
  if (wins <= 5) return {1, 1, 0.6f, "no.2", 1.0f};
  if (wins == 6) return {2, 1, 0.8f, "no.3", 1.2f};
  return {2, 2, 0.8f, "no.4", 1.4f};
}
