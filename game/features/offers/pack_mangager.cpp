/*
 * Tells whether the no-ads pack's time is still running, from its start and its length in seconds.
 */
#include "game/features/offers/pack_mangager.h"

#include "game/services/debug_mgr.h"
#include "game/state/time_manger.h"

bool PackMangager::IsRemoveAdsTiming() const {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (!info.noAdsPackData) return false;
  const int64_t length = info.noAdsPackData->continueTime;
  const int64_t remaining = length - TimeManger::elapsedSeconds(info.noAdsPackData->dateTime);
  DebugMgr::Log("second " + std::to_string(remaining));
  // The upper bound refuses a start that lies in the future: with length 3600 and elapsed -10,
  // remaining is 3610.
  return remaining > 0 && remaining <= length;
}
