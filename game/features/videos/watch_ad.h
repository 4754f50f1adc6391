#pragma once
// The level map's single video offer "Prefabs/watchAd": one video for the
// reward the map's button names (SetReward with its type minus 100): 1500
// coins, a +5 cards booster, four undos, a wild card, a life, or 1000 coins
// when no reward was set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/frame/map_video_offer.h"
#include "game/services/i_cabkll.h"
#include "game/state/reward_kinds.h"

class WatchAd : public engine::Component, public iCabkll, public MapVideoOffer {
 public:
  static constexpr float PAY_DELAY = 0.1f;
  static constexpr int32_t KINDS = 6;

  engine::NodeRef iconImage;
  std::vector<std::string> typeSps = {"videos/offer_coin1500", "videos/offer_add5", "videos/offer_undo4",
                                      "videos/offer_wild",     "videos/offer_life", "videos/offer_coin1000"};
  int32_t rewardType = KINDS - 1;

  // What kind k pays, and its word in the statistics.
  static RewardList rewardOf(int32_t kind);
  static const char* statusOf(int32_t kind);

  void awake() override;
  void start() override;
  // t: the map's reward type minus 100 (1 to 6).
  void SetReward(int32_t t) override;
  void OnWatchEvent();
  void OnCloseEvent();
  void onCompleteCallBack() override;
  void onCloseCallBack() override {}

 private:
  void pay();
  bool paying_ = false;
};
