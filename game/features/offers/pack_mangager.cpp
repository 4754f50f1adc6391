/*
 * Opens, tests and ends the ad-removal window, which lives in the saved TimeInfo as a start time
 * and a length.
 */
#include "game/features/offers/pack_mangager.h"

#include "engine/core/date_time.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr int32_t LOADS_PER_WINDOW = 4;

}  // namespace

void PackMangager::ResetRemoveAdsData() {
  if (DataManager::GetGameData().removeAds) return;
  // Tested before the increment, so counts 0, 4 and 8 open a window.
  if (insterstialCount % LOADS_PER_WINDOW == 0) {
    TimeManger::GetTimeInfo().noAdsPackData = PackCountdown(engine::LocalClock::now(), REMOVE_ADS_WINDOW);
    TimeManger::SetTimeInfo();
    popLayer = true;
  }
  insterstialCount += 1;
}

bool PackMangager::IsRemoveAdsTiming() const {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (!info.noAdsPackData) return false;
  const int64_t length = info.noAdsPackData->continueTime;
  const int64_t remaining = length - TimeManger::elapsedSeconds(info.noAdsPackData->dateTime);
  DebugMgr::Log("second " + std::to_string(remaining));
  // The upper bound rejects a start in the future: 20 seconds ahead, a length of 910 would leave
  // 930.
  return remaining > 0 && remaining <= length;
}

void PackMangager::ClearData() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (!info.noAdsPackData) return;
  // With length 0 no remainder can satisfy both bounds of IsRemoveAdsTiming().
  info.noAdsPackData->continueTime = 0;
  TimeManger::SetTimeInfo();
}
