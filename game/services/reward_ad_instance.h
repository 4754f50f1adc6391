#pragma once
// One rewarded-ad slot of AdsManager (a child object "RewardAd1" or
// "RewardAd2"). It loads from the high-value unit first and falls back along
// the rewarded units; after the last one it waits 60 s. Each consecutive
// failure of the high-value unit makes the slots skip it for longer (1, 2,
// 4, 8 ... unit choices, counted across both slots); one success of it ends
// the skipping.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services/ad_slot.h"
#include "game/state/run_values.h"

class RewardAdInstance : public AdSlot {
 public:
  // The skip of the high-value unit, shared by both slots.
  static inline int32_t& highLoadCount = RunState::values.highLoadCount;  // unit choices still to skip it
  static inline int32_t& highLoseCount = RunState::values.highLoseCount;  // the current skip length

  std::shared_ptr<LoadedAd> rewardedAd;

  bool IsAdLoading() const { return loading_; }
  bool IsAdLoaded() const { return loaded_; }
  bool IsRewarded() const { return rewarded_; }

  // Chooses the unit of the next load.
  void ResetAd();
  void LoadAd();
  // The next unit at once, or after the last one the retry.
  void RequestNextAd();
  // The slot holds an ad that can no longer be shown (it went stale).
  bool holdsStaleAd() const;
  // Shows the held ad: `onReward` when it paid, `onEndUnpaid` when it closed
  // or failed to show without paying.
  void show(std::function<void()> onReward, std::function<void()> onEndUnpaid);

 private:
  void loaded(std::shared_ptr<LoadedAd> ad, int32_t unit);
  void subscribe(LoadedAd& ad);
  // The show ended: closed or failed, paid or not.
  void ended();
  void dropAd();

  bool loading_ = false;
  bool loaded_ = false;
  bool rewarded_ = false;
  bool paid_ = false;
  std::function<void()> onEndUnpaid_;
};
