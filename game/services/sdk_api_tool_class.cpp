/*
 * Passes the screens' ad requests to AdsManager and starts the platform services. A rewarded video
 * depends on HasRewardAd, which answers false, so showRewardedAds ends at Utils::showNoVideo;
 * interstitials are counted and logged.
 */
#include "game/services/sdk_api_tool_class.h"

#include <iostream>

#include <algorithm>

#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/device_region.h"
#include "game/services/stats_sdk.h"

void AdsManager::Init() { DebugMgr::Log("ads: started (no ad network on this platform)"); }

bool AdsManager::HasRewardAd() { return false; }

void AdsManager::ShowRewardAd(iCabkll* /*cabkll*/) {}

void AdsManager::ShowInterstitial() {
  interstitialsAsked += 1;
  DebugMgr::Log("ads: interstitial asked for (no ad network on this platform)");
}

bool SDKApiToolClass::isRewardedAds() { return AdsManager::HasRewardAd(); }

void SDKApiToolClass::showRewardedAds(iCabkll* cabkll) {
  if (isRewardedAds()) {
    AdsManager::ShowRewardAd(cabkll);
    return;
  }
  std::cout << "没有加载到视频" << std::endl;  // "no video loaded"
  Utils::showNoVideo();
}

void SDKApiToolClass::showInterstitial() { AdsManager::ShowInterstitial(); }

// Keeps no record of having run: a second call repeats each start, so the caller must hold it to
// one.
void SDKApiToolClass::initAdSDK() {
  AdsManager::Init();
  initFBSDK();
  StatsSdk::Init();
  CloudServices::initServices();
}

void SDKApiToolClass::initFBSDK() { DebugMgr::Log("social login: started (no login service on this platform)"); }

bool SDKApiToolClass::IsOumen() {
  const std::string region = DeviceRegion::current();
  DebugMgr::Log("CODE:" + region);
  // Compares the text exactly: an empty region matches no entry, and neither does a lower-case
  // "gb" from the override.
  return std::any_of(CONSENT_REGIONS.begin(), CONSENT_REGIONS.end(), [&](const char* code) { return region == code; });
}
