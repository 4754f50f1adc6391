/*
 * Owns the ad network and the slots that load from it, and passes each video's outcome to the
 * screen that asked for it. Init() reads the configuration and starts the network; the slots are
 * created only once it reports ready. The front of the rewarded queue is the slot that is asked
 * about and shown, and showing it moves it to the back and starts the next one loading. update()
 * polls that front slot and announces changes in readiness.
 */
#include "game/services/ads_manager.h"

#include <string>
#include <utility>

#include "game/frame/auto_destroy.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/services/local_ad_network.h"
#include "game/services/user_event_sdk.h"
#include "game/state/data_manager.h"

namespace {

constexpr int REWARD_SLOTS = 2;
constexpr const char* SLOT_NAME = "容器";  // "container"

}  // namespace

const SDKApiConfig& AdsManager::units() {
  // A static empty set gives callers a valid reference even before a configuration exists.
  static const SDKApiConfig none;
  AdsManager* ads = Existing();
  return ads && ads->config_ ? ads->config_->units : none;
}

void AdsManager::Init() {
  // A second call does nothing once a network exists. After an unusable configuration network_ is
  // still null, so a later call tries again.
  if (network_) return;
  DebugMgr::Log("ads: starting the ad network");
  std::string error;
  config_ = AdsConfig::load(error);
  if (!config_) {
    DebugMgr::LogError("ads: " + error + "; no ads in this run");
    return;
  }
  // Must come before the network is built, which receives the configuration here.
  if (fillOverride) config_->network.overrideFill(*fillOverride);
  network_ = std::make_unique<LocalAdNetwork>(*config_, node(), seed);
  network_->initialise([self = engine::ComponentRef<AdsManager>(this)] {
    AdsManager* ads = self.get();
    if (!ads) return;
    DebugMgr::Log("ads: the ad network is ready");
    ads->LoadIntersAd();
    ads->LoadRewardAd();
  });
}

void AdsManager::LoadIntersAd() {
  auto* slot = node()->add<engine::Node>("IntersAd1")->addComponent<InterstitialAdInstance>();
  slot->SetName(std::string(SLOT_NAME) + "1");
  slot->ResetAd();
  slot->LoadInterstitial();
  _interstitialAdList.emplace_back(slot);
}

void AdsManager::LoadRewardAd() {
  for (int i = 1; i <= REWARD_SLOTS; ++i) {
    auto* slot = node()->add<engine::Node>("RewardAd" + std::to_string(i))->addComponent<RewardAdInstance>();
    slot->SetName(SLOT_NAME + std::to_string(i));
    slot->ResetAd();
    _rewardAdList.emplace_back(slot);
  }
  // The second slot loads when it first comes to the head.
  currPlayingRewardAd = _rewardAdList.front();
  if (RewardAdInstance* head = currPlayingRewardAd.get()) head->LoadAd();
}

RewardAdInstance* AdsManager::headRewardSlot() const {
  return _rewardAdList.empty() ? nullptr : _rewardAdList.front().get();
}

// More than a query: it starts a new load when the front ad has gone stale. update() calls it, so
// that happens without a screen asking.
bool AdsManager::HasRewardAd() {
  RewardAdInstance* head = headRewardSlot();
  if (!head) return false;
  // A held ad that went stale would keep the slot from ever loading again.
  if (head->holdsStaleAd()) {
    head->LoadAd();
    return false;
  }
  return head->IsAdLoaded() && head->rewardedAd && head->rewardedAd->canShow();
}

void AdsManager::ShowRewardAd(iCabkll* cabkll) {
  RewardAdInstance* head = headRewardSlot();
  // Returns without calling back at all, so a caller that waits for an answer must check
  // HasRewardAd() first. From here on `cabkll` is held as a plain pointer and must stay alive
  // until the ad has reported.
  if (!head || !head->rewardedAd || !head->rewardedAd->canShow()) return;
  openLoadPanel();
  const engine::ComponentRef<AdsManager> self(this);
  head->show(
      [self, cabkll] {
        DebugMgr::Log("播放完成!!!");  // "playback complete"
        if (AdsManager* ads = self.get()) ads->CompleteCallBack(cabkll);
      },
      [self, cabkll] {
        if (AdsManager* ads = self.get()) ads->CloseCallBack(cabkll);
      });
  // One slot plays while the other loads.
  _rewardAdList.push_back(_rewardAdList.front());
  _rewardAdList.pop_front();
  currPlayingRewardAd = _rewardAdList.front();
  if (RewardAdInstance* next = currPlayingRewardAd.get()) next->LoadAd();
}

void AdsManager::ShowInterstitial() {
  // Counted before the checks below, so requests that show nothing, as with removeAds set, are
  // included.
  interstitialsAsked += 1;
  if (DataManager::GetGameData().removeAds || _interstitialAdList.empty()) return;
  currInterstitialAd = _interstitialAdList.front();
  _interstitialAdList.pop_front();
  if (InterstitialAdInstance* slot = currInterstitialAd.get()) {
    // A stale ad would keep the slot from ever loading again; nothing else reloads here.
    if (slot->holdsStaleAd())
      slot->LoadInterstitial();
    else
      slot->show();
  }
  // The slot goes back whether it showed or only reloaded; with a single slot it is at the front
  // again for the next request.
  _interstitialAdList.push_back(currInterstitialAd);
}

void AdsManager::CompleteCallBack(iCabkll* cabkll) {
  if (cabkll) cabkll->onCompleteCallBack();
  UserEventSdk::UserFirstVideo();
  closeLoadPanel();
}

void AdsManager::CloseCallBack(iCabkll* cabkll) {
  if (cabkll) cabkll->onCloseCallBack();
  closeLoadPanel();
}

void AdsManager::openLoadPanel() {
  engine::Node* panel = Utils::instantiateOnCanvas(LOAD_PANEL);
  if (!panel) return;
  // Removes the overlay even if neither callback arrives.
  panel->addComponent<AutoDestroy>()->time = LOAD_PANEL_TIME;
  loadPanel = engine::NodeRef(panel);
}

void AdsManager::closeLoadPanel() {
  // The panel may have timed out already, in which case the reference yields null and there is
  // nothing to destroy.
  if (engine::Node* panel = loadPanel.get()) panel->destroy();
  loadPanel.reset();
}

void AdsManager::update(float) {
  const bool ready = HasRewardAd();
  // Sends the event on a change only. videoReady_ starts false, so no 0 is sent before the first
  // video is ready.
  if (ready == videoReady_) return;
  videoReady_ = ready;
  EventManager::Instance().TriggerEvent(EventManager::VIDEO_LOAD, int32_t{ready ? 1 : 0});
}
