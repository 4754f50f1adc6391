/*
 * Runs the load, show and end cycle of one rewarded-ad slot. LoadAd asks the network for the
 * chosen unit and loaded takes the answer: a success is kept and its events are wired by
 * subscribe, a failure goes to RequestNextAd, which tries the next unit or resets and waits. A
 * show ends in the closed or failed event, which chooses a unit for the next load but starts none
 * itself.
 */
#include "game/services/reward_ad_instance.h"

#include "engine/component_ref.h"
#include "game/services/ads_manager.h"
#include "game/services/debug_mgr.h"

namespace {

// The skip length stops doubling here, far beyond any run, instead of overflowing.
constexpr int32_t MAX_SKIP = 1 << 30;

const std::vector<std::string>& units() { return AdsManager::units().AndroidRewardedAdIDs; }

}  // namespace

// Uses up one skipped choice, if there are any, and starts at index 1 instead of 0. With
// highLoadCount at 2, two calls choose index 1 and the third is back at index 0.
void RewardAdInstance::ResetAd() {
  int32_t index = 0;
  if (highLoadCount > 0) {
    DebugMgr::LogError("激励视频 高价值不加载：" + Name + " " + std::to_string(highLoadCount));
    highLoadCount -= 1;
    index = 1;
  }
  choose(units(), index);
}

void RewardAdInstance::LoadAd() {
  AdNetwork* sdk = network();
  if (loading_ || !sdk) return;
  cancelRetry();
  dropAd();
  DebugMgr::Log("激励广告开始加载..." + suffix());
  rewarded_ = false;
  loaded_ = false;
  loading_ = true;
  // The unit index is captured with the request, so loaded judges the unit that was asked for even
  // if adIndex has changed by then.
  sdk->load(AdKind::Rewarded, rewardAdsId,
            [self = engine::ComponentRef<RewardAdInstance>(this), unit = adIndex](std::shared_ptr<LoadedAd> ad,
                                                                                   const std::string&) {
              if (RewardAdInstance* slot = self.get()) slot->loaded(std::move(ad), unit);
            });
}

void RewardAdInstance::loaded(std::shared_ptr<LoadedAd> ad, int32_t unit) {
  if (!ad) {
    loading_ = false;
    loaded_ = false;
    rewarded_ = false;
    rewardedAd.reset();
    DebugMgr::LogError("激励视频加载失败：" + suffix());
    if (unit == 0) {
      highLoseCount = highLoseCount == 0 ? 1 : std::min(highLoseCount * 2, MAX_SKIP);
      highLoadCount = highLoseCount;
    }
    // Needs loading_ already false, because LoadAd returns at once while it is set.
    RequestNextAd();
    return;
  }
  if (unit == 0) {
    highLoseCount = 0;
    highLoadCount = 0;
  }
  loading_ = false;
  loaded_ = true;
  DebugMgr::LogWarning("激励视频加载成功！" + suffix());
  rewardedAd = std::move(ad);
  subscribe(*rewardedAd);
}

void RewardAdInstance::subscribe(LoadedAd& ad) {
  const engine::ComponentRef<RewardAdInstance> self(this);
  ad.events.opened = [self] {
    if (RewardAdInstance* slot = self.get()) DebugMgr::Log("激励视频播放:" + slot->suffix());
  };
  ad.events.closed = [self] {
    RewardAdInstance* slot = self.get();
    if (!slot) return;
    DebugMgr::Log("激励视频播放关闭." + slot->suffix());
    slot->ResetAd();
    slot->ended();
  };
  ad.events.failedToShow = [self](const std::string& message) {
    RewardAdInstance* slot = self.get();
    if (!slot) return;
    DebugMgr::LogError("激励视频播放失败" + slot->Name + message);
    slot->ResetAd();
    slot->ended();
  };
  ad.events.impression = [] {};
  ad.events.clicked = [] {};
  ad.events.paid = [] {};
}

void RewardAdInstance::RequestNextAd() {
  if (!lastUnit(units())) {
    choose(units(), adIndex + 1);
    LoadAd();
    return;
  }
  DebugMgr::LogError("激励视频60后重新加载：" + suffix());
  // This reset counts as a choice too: after a first failure of unit 0 the skip is 1, so the retry
  // starts at index 1 and the reset after it at index 0.
  ResetAd();
  retryLater([this] { LoadAd(); });
}

bool RewardAdInstance::holdsStaleAd() const { return loaded_ && rewardedAd && !rewardedAd->canShow(); }

// Without a held ad neither callback runs. The reward callback runs even if the slot is gone by
// then.
void RewardAdInstance::show(std::function<void()> onReward, std::function<void()> onEndUnpaid) {
  if (!rewardedAd) return;
  paid_ = false;
  onEndUnpaid_ = std::move(onEndUnpaid);
  rewardedAd->show([self = engine::ComponentRef<RewardAdInstance>(this), onReward = std::move(onReward)] {
    if (RewardAdInstance* slot = self.get()) {
      slot->rewarded_ = true;
      slot->paid_ = true;
    }
    if (onReward) onReward();
  });
}

// Reads paid_, so the reward has to arrive before the end of the show. The callback is moved out
// first, so a second end event cannot run it again and it may itself start another show.
void RewardAdInstance::ended() {
  std::function<void()> unpaid = std::move(onEndUnpaid_);
  onEndUnpaid_ = nullptr;
  if (!paid_ && unpaid) unpaid();
}

void RewardAdInstance::dropAd() {
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd.reset();
}
