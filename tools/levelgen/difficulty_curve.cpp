#include "tools/levelgen/difficulty_curve.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/table/rules/challenge_config.h"
#include "tools/levelgen/map_lists.h"

namespace {

// (level, win rate) points of the curve; straight lines between them.
constexpr std::array<std::pair<int32_t, double>, 10> CURVE = {{
    {13, 0.90}, {40, 0.84}, {100, 0.76}, {200, 0.68}, {400, 0.57}, {600, 0.50}, {1000, 0.45}, {1500, 0.42},
    {2000, 0.40}, {2400, 0.39},
}};
constexpr double BAND = 0.07;
constexpr double HARD_DROP = 0.17;
constexpr double EASING_LIFT = 0.07;
constexpr double HARDEST = 0.22;
constexpr double EASIEST = 0.93;
constexpr double CHALLENGE_LIFT = 0.05;
constexpr double CHALLENGE_PAGE_LIFT = 0.03;

DifficultyBand bandAround(double target, bool hard, bool easing) {
  DifficultyBand b;
  b.target = target;
  b.low = std::max(LOWEST_WIN_RATE + 0.02, target - BAND);
  b.high = std::min(0.99, target + BAND);
  b.hard = hard;
  b.easing = easing;
  return b;
}

}  // namespace

double baseWinRate(int32_t level) {
  if (level <= CURVE.front().first) return CURVE.front().second;
  for (size_t i = 1; i < CURVE.size(); ++i) {
    if (level <= CURVE[i].first) {
      const auto [l0, w0] = CURVE[i - 1];
      const auto [l1, w1] = CURVE[i];
      // Level 70 lies halfway between the points at 40 and 100, so it gets 0.84 - 0.08 * 30 / 60 =
      // 0.80.
      return w0 + (w1 - w0) * (level - l0) / static_cast<double>(l1 - l0);
    }
  }
  return CURVE.back().second;
}

DifficultyBand mapLevelBand(int32_t level) {
  const bool hard = isHardLevel(level);
  // A hard level that follows another hard one stays hard, so the two flags are never both set.
  const bool easing = !hard && level > 1 && isHardLevel(level - 1);
  double target = baseWinRate(level);
  // At level 2400 a hard level would land on 0.39 - 0.17 = 0.22, just at the floor.
  if (hard) target = std::max(HARDEST, target - HARD_DROP);
  if (easing) target = std::min(EASIEST, target + EASING_LIFT);
  return bandAround(target, hard, easing);
}

DifficultyBand challengeBand(int32_t challenge) {
  // The board itself is easier than the map levels of the page's unlock
  // level, the more so the longer the page's targets: clearing it is only
  // half of the task.
  const int32_t page = (challenge - 1) / 10;
  const int32_t level = challengePageLevel(page) + (challenge - 1) % 10 * 8;
  return bandAround(std::min(EASIEST, baseWinRate(level) + CHALLENGE_LIFT + CHALLENGE_PAGE_LIFT * page), false, false);
}
