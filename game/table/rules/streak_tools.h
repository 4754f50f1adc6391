#pragma once
// The win streak's pre-level tools: after a run of wins above the streak
// level the next map level starts with one or two extra pile cards and,
// from three wins on, one or two face-up tableau cards taken away. The
// banner that announces them plays a stronger animation for longer streaks.
#include <cstdint>

struct StreakTools {
  int32_t extraCards = 0;    // 1: one card at a random place; 2: two under the pile
  int32_t removed = 0;       // face-up ordinary tableau cards taken away
  float removeAfter = 0;     // seconds after the extra cards
  const char* animation = "";  // the banner's animation ("" = its default)
  float closingWait = 0;     // the banner stays this long after it faded
};

// True when a level above the streak level starts after `wins` wins in a row.
bool streakToolsApply(int32_t level, int32_t openStreakLevel, int32_t wins);
StreakTools streakToolsFor(int32_t wins);
