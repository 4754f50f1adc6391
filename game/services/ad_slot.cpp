/*
 * Tracks which ad unit a slot loads next and holds at most one pending retry timer for it.
 */
#include "game/services/ad_slot.h"

#include <algorithm>

#include "game/services/ads_manager.h"

void AdSlot::choose(const std::vector<std::string>& units, int32_t index) {
  // An empty list keeps the earlier choice; otherwise index 5 of 3 units becomes 2.
  if (units.empty()) return;
  adIndex = std::clamp<int32_t>(index, 0, static_cast<int32_t>(units.size()) - 1);
  rewardAdsId = units[static_cast<size_t>(adIndex)];
}

bool AdSlot::lastUnit(const std::vector<std::string>& units) const {
  return adIndex + 1 >= static_cast<int32_t>(units.size());
}

AdNetwork* AdSlot::network() {
  AdsManager* ads = AdsManager::Existing();
  return ads ? ads->network() : nullptr;
}

void AdSlot::retryLater(std::function<void()> load) {
  cancelRetry();
  // Bound to the slot's node: the timer ends with the slot.
  retry_ = engine::Scheduler::global().after(node(), RETRY_AFTER, [this, load = std::move(load)] {
    // Cleared before load() runs, so a cancelRetry() inside it does not cancel the timer now
    // firing.
    retry_ = 0;
    load();
  });
}

void AdSlot::cancelRetry() {
  if (retry_ != 0) engine::Scheduler::global().cancel(retry_);
  retry_ = 0;
}
