/*
 * Counts the star thresholds a score reaches (73 lights two) and sets a won level's points and
 * pile coins; index 3 pays 25.
 */
#include "game/table/rules/level_score.h"

namespace {

constexpr int32_t LAST_TEACHING_LEVEL = 9;

}  // namespace

int32_t starsForScore(int32_t score) {
  int32_t stars = 0;
  for (int32_t needed : STAR_SCORES)
    if (score >= needed) ++stars;
  return stars;
}

bool isTeachingLevel(int32_t level) { return level >= 1 && level <= LAST_TEACHING_LEVEL; }

int32_t winScore(int32_t level) { return isTeachingLevel(level) ? 90 : 10; }

int32_t pileCardCoins(int32_t index) { return 5 * index + 10; }
