#pragma once
// The garden's clock and payouts as plain rules over the record, so the
// page, the popup, the tutorial and the tests all read one state from
// TimeInfo and the clock. TimeInfo.harvestTime is the stamp of the last
// collection; 0 means ripe (never collected, or found ripe since).
#include <cstdint>

#include "game/state/time_info.h"

// What the garden is doing now.
struct HarvestNow {
  bool ripe = true;
  int64_t remaining = 0;  // seconds until it ripens while growing (1 to the period)
};

class HarvestRules {
 public:
  static constexpr int32_t UNLOCK_LEVEL = 4;
  // Above this level the speed-up button and the hint show.
  static constexpr int32_t SPEED_UP_LEVEL = 10;

  // A collection's coins: twice the level's price.
  static int32_t GetNum(int32_t level);
  // What a video adds to a collection.
  static int32_t videoBonus(int32_t level) { return GetNum(level) / 4; }

  // The garden at `now` (a second stamp), mending the record: a negative stamp
  // reads as 0; a stamp ahead of the clock (the clock went back) moves to now,
  // so the wait is one period at most; a garden found ripe keeps 0, so it stays
  // ripe whatever the clock does next. True in `mended` when the record changed.
  static HarvestNow read(TimeInfo& record, int64_t now, bool& mended);
  // Speed-ups left today: a new day gives the day's three (written to the record).
  static int32_t speedsLeft(TimeInfo& record, int32_t today);
  // A collection at `now`: the next period starts.
  static void collect(TimeInfo& record, int64_t now) { record.harvestTime = now; }
  // A speed-up on day `today`: ripe at once, one speed-up fewer; false (and
  // nothing changes) when none is left or the garden is ripe already.
  static bool speedUp(TimeInfo& record, int64_t now, int32_t today);
};
