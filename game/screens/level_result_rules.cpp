/*
 * Plain functions of their arguments, with no stored state, that decide payments, interstitials
 * and streak losses.
 */
#include "game/screens/level_result_rules.h"

#include <algorithm>
#include <limits>

int32_t addedCoins(int32_t balance, int32_t amount) {
  // Added in 64 bits, so 2147483600 + 100 is clamped to 2147483647 before narrowing.
  const int64_t sum = int64_t{balance} + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t winStars(int32_t stars) { return std::max(stars, 1); }

bool interstitialAfterWin(int32_t level, bool videoWatched) {
  if (videoWatched || level < 3) return false;
  if (level <= 20) return level % 5 == 1;
  if (level <= 39) return level % 2 == 1;
  return true;
}

bool interstitialAfterLose(int32_t level, bool videoWatched) { return !videoWatched && level > 5; }

// Counts 1, 4 and 7 pass; 0 doesn't.
bool interstitialAfterGiveUp(int32_t level, int32_t loseCount) { return level > 5 && loseCount % 3 == 1; }

int32_t streakAfterGiveUp(int32_t winCount) {
  // 7 also gives 5 below, so no streak keeps more than 5.
  if (winCount > 7) return 5;
  if (winCount >= 2) return winCount - 2;
  if (winCount >= 0) return 0;
  return winCount;  // no streak running: nothing to lower
}
