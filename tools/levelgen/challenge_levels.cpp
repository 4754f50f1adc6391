/*
 * Gives the main level that opens a challenge page, clamping pages outside 0 to 6.
 */
#include "tools/levelgen/challenge_levels.h"

#include <algorithm>
#include <array>

int32_t challengePageLevel(int32_t page) {
  constexpr std::array<int32_t, 7> UNLOCK = {21, 61, 91, 151, 231, 311, 401};
  return UNLOCK[static_cast<size_t>(std::clamp(page, 0, 6))];
}
