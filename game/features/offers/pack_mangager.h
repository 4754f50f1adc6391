#pragma once
// The offers' shared state: whether the remove-adverts popup is due, and the
// remove-adverts offer's countdown, which every fourth interstitial load of a
// run (the first, the fifth ...) opens again.
#include <cstdint>

#include "game/frame/base_singelton.h"

class PackMangager : public BaseSingelton<PackMangager> {
 public:
  bool popLayer = false;           // the remove-adverts popup is due
  int32_t insterstialCount = 0;    // interstitial ads loaded in this run
  static constexpr int32_t REMOVE_ADS_WINDOW = 910;  // seconds the offer runs

  // An interstitial loaded: without removed ads, loads 1, 5, 9 ... of the run
  // open the window (saved) and make the popup due.
  void ResetRemoveAdsData();

  // True while the remove-adverts countdown runs: its remaining seconds r
  // satisfy 0 < r <= its length (logs "second " + r).
  bool IsRemoveAdsTiming() const;
  // The window was bought: its length becomes 0 (saved).
  void ClearData();
  bool IsPopLayer() const { return popLayer; }
  void SetPopLayer(bool due) { popLayer = due; }

 private:
  friend class BaseSingelton<PackMangager>;
  PackMangager() = default;
};
