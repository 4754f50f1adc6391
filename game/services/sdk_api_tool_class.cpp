/*
 * Forwards the screens' ad requests to AdsManager and starts the platform services. For a rewarded
 * video the asking screen is stored in one shared listener, and the manager gets that listener;
 * when the video ends, the listener passes the result on if the screen still exists. The manager
 * may be absent, in which case no video counts as ready and interstitials do nothing.
 */
#include "game/services/sdk_api_tool_class.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/node.h"
#include "engine/open_url.h"
#include "game/frame/base_singelton.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/services/ads_manager.h"
#include "game/services/app_settings.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/device_region.h"
#include "game/services/stats_sdk.h"

namespace {

// The screen that asked for the video, remembered while it plays. The slots
// are handed this relay instead, so a screen closed before the video ended is
// never called, and every paid video is published once.
class RememberedListener : public iCabkll, public BaseSingelton<RememberedListener> {
 public:
  // Holds one screen at a time: a later call replaces the earlier one.
  void remember(iCabkll* cabkll) {
    cabkll_ = cabkll;
    auto* component = dynamic_cast<engine::Component*>(cabkll);
    engine::Node* node = component ? component->node() : nullptr;
    owner_ = engine::NodeRef(node);
    // Tells a listener that has no node to watch from one whose node has since gone; both leave
    // owner_ empty.
    bound_ = component != nullptr;
    // The name is copied now because the node may no longer exist when the video is published.
    placement_ = node ? node->name() : std::string();
  }
  // Publishes before looking for the screen, so a paid video counts even when nobody is left to be
  // told.
  void onCompleteCallBack() override {
    GameEvents::publish(events::VideoWatched{placement_});
    if (iCabkll* screen = live()) screen->onCompleteCallBack();
  }
  void onCloseCallBack() override {
    if (iCabkll* screen = live()) screen->onCloseCallBack();
  }

 private:
  friend class BaseSingelton<RememberedListener>;
  RememberedListener() = default;
  // A listener that is not a component cannot be tracked and is returned as it is, so it has to
  // outlive the video.
  iCabkll* live() const { return bound_ && !owner_ ? nullptr : cabkll_; }

  iCabkll* cabkll_ = nullptr;
  engine::NodeRef owner_;
  bool bound_ = false;
  std::string placement_;  // the screen's node name ("watchAd2", "winlayer")
};

AdsManager* ads() { return AdsManager::Instance(); }

}  // namespace

bool SDKApiToolClass::isRewardedAds() { return ads() && ads()->HasRewardAd(); }

void SDKApiToolClass::showRewardedAds(iCabkll* cabkll) {
  if (isRewardedAds()) {
    RememberedListener& listener = RememberedListener::Instance();
    listener.remember(cabkll);
    // The manager is not checked again, since isRewardedAds was true only with one present. The
    // screen is remembered first, so the callbacks find it.
    ads()->ShowRewardAd(&listener);
    return;
  }
  std::cout << "没有加载到视频" << std::endl;  // "no video loaded"
  Utils::showNoVideo();
}

void SDKApiToolClass::showInterstitial() {
  if (AdsManager* manager = ads()) manager->ShowInterstitial();
}

void SDKApiToolClass::initAdSDK() {
  if (AdsManager* manager = ads()) manager->Init();
  initFBSDK();
  StatsSdk::Init();
  CloudServices::initServices();
}

void SDKApiToolClass::initFBSDK() { DebugMgr::Log("social login: started (no login service on this platform)"); }

void SDKApiToolClass::PrivacyPolicy() {
  const std::string url = AppSettings::get(AppSettings::PRIVACY_URL);
  if (url.empty()) {
    DebugMgr::LogError("privacy page: no address is set (\"" + std::string(AppSettings::PRIVACY_URL) + "\")");
    return;
  }
  engine::openUrl(url);
}

bool SDKApiToolClass::IsOumen() {
  const std::string region = DeviceRegion::current();
  DebugMgr::Log("CODE:" + region);
  // Compares the text, not the pointers, and case counts: "DE" matches, "de" does not.
  return std::any_of(CONSENT_REGIONS.begin(), CONSENT_REGIONS.end(), [&](const char* code) { return region == code; });
}
