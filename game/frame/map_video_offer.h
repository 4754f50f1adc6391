#pragma once
// The level map's single video offer "Prefabs/watchAd" as the map sees it:
// the map opens it when the marker lands on a button whose reward type is
// above 100 and tells it that type minus 100 (1 to 6). The video offers
// implement it. Type 100 opens the daily video offer "Prefabs/watchAd2".
#include <cstdint>

class MapVideoOffer {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/watchAd";
  static constexpr const char* DAILY_TEMPLATE = "Prefabs/watchAd2";
  virtual ~MapVideoOffer() = default;
  virtual void SetReward(int32_t t) = 0;
};
