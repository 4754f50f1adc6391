/*
 * Keeps one interstitial ad ready by chaining loads. LoadInterstitial() asks the network, loaded()
 * stores the ad and subscribes to its events, and closing or failing to show starts the next load
 * from unit 0. A failed load goes through RequestNextAd() instead, which tries the next unit or
 * waits. loading_ allows one request at a time.
 */
#include "game/services/interstitial_ad_instance.h"

#include "engine/component_ref.h"
#include "game/frame/game_events.h"
#include "game/services/ads_manager.h"
#include "game/services/debug_mgr.h"
#include "game/services/user_event_sdk.h"
#include "game/state/data_manager.h"

namespace {

const std::vector<std::string>& units() { return AdsManager::units().AndroidIntersitialAdIDs; }

}  // namespace

// Only chooses the unit; callers start the load themselves.
void InterstitialAdInstance::ResetAd() { choose(units(), 0); }

void InterstitialAdInstance::LoadInterstitial() {
  AdNetwork* sdk = network();
  if (DataManager::GetGameData().removeAds || loading_ || !sdk) return;
  // A waiting retry is cancelled and the held ad destroyed first, so neither outlives the start of
  // a new load.
  cancelRetry();
  dropAd();
  DebugMgr::Log("插屏广告开始加载..." + suffix());
  loading_ = true;
  sdk->load(AdKind::Interstitial, rewardAdsId,
            [self = engine::ComponentRef<InterstitialAdInstance>(this)](std::shared_ptr<LoadedAd> ad, const std::string&) {
              // The answer can come after the slot is gone; the ad is then not stored.
              if (InterstitialAdInstance* slot = self.get()) slot->loaded(std::move(ad));
            });
}

void InterstitialAdInstance::loaded(std::shared_ptr<LoadedAd> ad) {
  // Must be cleared before RequestNextAd(), whose LoadInterstitial() returns at once while it is
  // set.
  loading_ = false;
  if (!ad) {
    DebugMgr::LogError("插屏广告加载失败：" + suffix());
    RequestNextAd();
    return;
  }
  DebugMgr::LogWarning("插屏广告加载成功！" + suffix());
  interstitialAd = std::move(ad);
  // The remove-ads offer counts the loads (the offers hear of it).
  GameEvents::publish(events::InterstitialLoaded{});
  subscribe(*interstitialAd);
}

void InterstitialAdInstance::subscribe(LoadedAd& ad) {
  const engine::ComponentRef<InterstitialAdInstance> self(this);
  ad.events.opened = [] { AdsManager::interstitialsShown += 1; };
  ad.events.closed = [self] {
    InterstitialAdInstance* slot = self.get();
    if (!slot) return;
    DebugMgr::Log("插屏广告关闭." + slot->suffix());
    UserEventSdk::UserFirstInters();
    slot->ResetAd();
    slot->LoadInterstitial();
  };
  ad.events.failedToShow = [self](const std::string& message) {
    InterstitialAdInstance* slot = self.get();
    if (!slot) return;
    DebugMgr::LogError("插屏广告播放失败：" + slot->suffix() + message);
    slot->ResetAd();
    slot->LoadInterstitial();
  };
  ad.events.impression = [] {};
  ad.events.clicked = [] {};
  ad.events.paid = [] {};
}

void InterstitialAdInstance::RequestNextAd() {
  // With three units, a failure at 0 tries 1, a failure at 1 tries 2, and a failure at 2 returns
  // to 0 and waits.
  if (!lastUnit(units())) {
    choose(units(), adIndex + 1);
    LoadInterstitial();
    return;
  }
  choose(units(), 0);
  DebugMgr::LogError("插屏广告60秒后重新加载：" + suffix());
  retryLater([this] { LoadInterstitial(); });
}

// An empty slot does not count as stale.
bool InterstitialAdInstance::holdsStaleAd() const { return interstitialAd && !interstitialAd->canShow(); }

bool InterstitialAdInstance::show() {
  if (!interstitialAd || !interstitialAd->canShow()) return false;
  interstitialAd->show(nullptr);
  return true;
}

void InterstitialAdInstance::dropAd() {
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd.reset();
}
