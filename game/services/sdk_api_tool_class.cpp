#include "game/services/sdk_api_tool_class.h"

#include <iostream>

#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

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
