#pragma once
// The one door between the screens and the ads: is a rewarded video ready,
// show one and report when it paid, show an interstitial. The desktop build
// has no ad network, so AdsManager never holds a loaded ad: a rewarded video
// is never ready (the no-video notice shows, as it does on a phone without
// fill) and an interstitial is only logged. Every screen that offers a video
// goes through here, so a real ad layer plugs in at AdsManager alone.
#include <array>
#include <cstdint>
#include <string>

#include "game/state/run_values.h"

// Implemented by every screen that offers a rewarded video.
class iCabkll {
 public:
  virtual ~iCabkll() = default;
  virtual void onCompleteCallBack() = 0;
  virtual void onCloseCallBack() = 0;
};

// The ad slots. Without an ad network nothing ever loads.
class AdsManager {
 public:
  // Starts the ad slots; without an ad network there is nothing to load.
  static void Init();
  static bool HasRewardAd();
  static void ShowRewardAd(iCabkll* cabkll);
  // Logs the attempt (the where and when of interstitials is the callers' rule).
  static void ShowInterstitial();
  // Interstitials asked for so far in this run.
  static inline int32_t& interstitialsAsked = RunState::values.interstitialsAsked;
};

class SDKApiToolClass {
 public:
  // Regions whose players are asked for privacy consent on their first start.
  static constexpr std::array<const char*, 30> CONSENT_REGIONS = {
      "EE", "BE", "BG", "PL", "ES", "AT", "MT", "DE", "PT", "DK", "NL", "IE", "SE", "GB", "SK",
      "SI", "IN", "IT", "RU", "HU", "GR", "CZ", "HR", "CY", "FR", "LV", "FI", "LU", "LT", "RO"};

  // Starts the platform services once per run, in their order: ads, social
  // login, statistics, cloud services.
  static void initAdSDK();
  // The social-login service's start; there is no such service on the desktop yet.
  static void initFBSDK();
  // True when the device's region asks for the consent notice (logs "CODE:" + region).
  static bool IsOumen();
  static bool isRewardedAds();
  // Shows a rewarded video and calls cabkll's onCompleteCallBack when it paid;
  // with none ready: the console line and the no-video notice, no callback.
  static void showRewardedAds(iCabkll* cabkll);
  static void showInterstitial();
};
