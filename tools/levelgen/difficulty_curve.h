#pragma once
// The difficulty the levels are tuned to: a rated win rate by level that
// starts near 90 % at level 13, climbs slowly to about 50 % by level 600 and
// settles between 35 and 45 % late; hard levels (the map's hard buttons) sit
// clearly lower and the level after each eases off. Each level is tuned until
// its rated win rate falls inside its band.
#include <cstdint>

struct DifficultyBand {
  double target = 0;
  double low = 0, high = 0;  // the rated win rate must fall in [low, high]
  bool hard = false;         // a hard button on the map
  bool easing = false;       // right after a hard level
};

// The band of map level 13..2400.
DifficultyBand mapLevelBand(int32_t level);
// The band of challenge level 1..70 (its streak target makes it harder still).
DifficultyBand challengeBand(int32_t challenge);
// The curve itself, before hard levels and easing.
double baseWinRate(int32_t level);

// Every level keeps at least this rated win rate.
constexpr double LOWEST_WIN_RATE = 0.10;
