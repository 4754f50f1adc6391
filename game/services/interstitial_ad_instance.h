#pragma once
// The interstitial slot of AdsManager (the child object "IntersAd1"). It
// loads from interstitial unit 0, falls back along the interstitial units
// and after the last one goes back to unit 0 and waits 60 s; a shown ad is
// followed by the next load. Nothing loads once the player removed the ads.
#include <cstdint>
#include <memory>

#include "game/services/ad_slot.h"

class InterstitialAdInstance : public AdSlot {
 public:
  std::shared_ptr<LoadedAd> interstitialAd;

  bool IsAdLoading() const { return loading_; }

  // Unit 0 for the next load.
  void ResetAd();
  void LoadInterstitial();
  void RequestNextAd();
  // The slot holds an ad that can no longer be shown (it went stale).
  bool holdsStaleAd() const;
  // Shows the held ad if it can be shown; true when it was asked to.
  bool show();

 private:
  void loaded(std::shared_ptr<LoadedAd> ad);
  void subscribe(LoadedAd& ad);
  void dropAd();

  bool loading_ = false;
};
