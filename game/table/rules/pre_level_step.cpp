#include "game/table/rules/pre_level_step.h"

#include "game/table/rules/rule_random.h"

PreLevelStep choosePreLevelStep(int32_t level, RuleRandom& random) {
  if (level < 14) return PreLevelStep::Tools;
  if (level == 14 || level == 15) return PreLevelStep::VideoOffer;
  // Levels 30 and 50 always bring the tools, but roll like the others.
  const int32_t r = random.range(0, 100);
  if (r >= 70 || level == 30 || level == 50) return PreLevelStep::Tools;
  return PreLevelStep::VideoOffer;
}
