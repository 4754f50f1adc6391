/*
 * Derives the garden from one stored stamp and the clock, mending the stamp as it reads. Nothing
 * here saves the record, so whoever calls has to.
 */
#include "game/features/harvest/harvest_rules.h"

#include <algorithm>

#include "game/state/const_value.h"
#include "game/state/record_ranges.h"
#include "game/table/rules/game_config.h"

int32_t HarvestRules::GetNum(int32_t level) { return 2 * GameConfig::getCostByLv(level); }

HarvestNow HarvestRules::read(TimeInfo& record, int64_t now, bool& mended) {
  // The floor of 1 keeps `remaining` at 1 or more while growing.
  const int64_t period = std::max<int64_t>(1, ConstValue::HARVEST_TIME);
  mended = false;
  if (record.harvestTime < 0) {
    record.harvestTime = 0;
    mended = true;
  }
  if (record.harvestTime == 0) return {};
  if (record.harvestTime > now) {
    record.harvestTime = now;
    mended = true;
    return {false, period};
  }
  // Both are at least 0, so the difference cannot overflow.
  const int64_t elapsed = now - record.harvestTime;
  // With a period of 3600 and a stamp of 1000, 4599 still leaves 1 second and 4600 is ripe.
  if (elapsed >= period) {
    record.harvestTime = 0;
    mended = true;
    return {};
  }
  return {false, period - elapsed};
}

int32_t HarvestRules::speedsLeft(TimeInfo& record, int32_t today) {
  // The day is stamped in speedUp, not here, so until a day's first speed-up this refills the
  // count on every call.
  if (record.harvestSpeedDay != today) record.speedNum = RecordRanges::HARVEST_SPEED_UPS;
  return std::clamp(record.speedNum, 0, RecordRanges::HARVEST_SPEED_UPS);
}

bool HarvestRules::speedUp(TimeInfo& record, int64_t now, int32_t today) {
  bool mended = false;
  if (read(record, now, mended).ripe) return false;
  const int32_t left = speedsLeft(record, today);
  if (left == 0) return false;
  record.harvestTime = 0;
  record.speedNum = left - 1;
  record.harvestSpeedDay = today;
  return true;
}
