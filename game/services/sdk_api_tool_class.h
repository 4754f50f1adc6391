#pragma once
// The one door between the screens and the ads: is a rewarded video ready,
// show one and report when it paid, show an interstitial. It also starts
// the platform services and opens the privacy page. Every screen that
// offers a video goes through here and never talks to the slots or the
// network (AdsManager). A watched video is published as events::VideoWatched,
// named after the screen that asked for it.
#include <array>

#include "game/services/i_cabkll.h"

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
  // Opens the privacy-policy page of the "privacy_url" setting in the browser.
  static void PrivacyPolicy();
  // True when the device's region asks for the consent notice (logs "CODE:" + region).
  static bool IsOumen();
  static bool isRewardedAds();
  // Shows a rewarded video and calls cabkll's onCompleteCallBack when it paid
  // (onCloseCallBack when it ended unpaid); with none ready: the console line
  // and the no-video notice, no callback. A screen that went away meanwhile
  // is not called.
  static void showRewardedAds(iCabkll* cabkll);
  static void showInterstitial();
};
