#pragma once
// The pre-level gift box "Prefabs/gameAd3card", opened on the game screen
// after the deal: the box pulses until it is pressed (for a video, or free
// below level 16 and one time in ten from there), then shows one of four
// head starts (2, 3 or 5 extra cards, or a wild card) and hands its type to
// the table. Closing it hands over to the table's pre-level step instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "game/frame/feature_host.h"
#include "game/services/i_cabkll.h"

class GameAd3Card : public engine::Component, public iCabkll {
 public:
  static constexpr const char* TEMPLATE = PRE_LEVEL_OFFER_TEMPLATE;
  static constexpr int32_t REWARD_TYPES = 4;

  std::function<void(int32_t)> action;  // the table's reward of type 0-3
  std::function<void()> closeAction;    // the table's pre-level step
  engine::NodeRef rewardObj, xiangziObj, watchBtn, closeBtn, titleObj;
  std::vector<std::string> rewardSprites = {"videos/gift_2cards", "videos/gift_3cards", "videos/gift_5cards",
                                            "videos/gift_wild"};
  int32_t rewardType = 0;
  bool isFree = false;
  engine::Sequence seq;  // the idle pulse
  bool isTouch = false;  // the reward has started

  // Opens the box on the game screen; a missing popup declines at once.
  static void open(engine::Node* screen, std::function<void(int32_t)> action, std::function<void()> closeAction);

  void awake() override;
  void start() override;
  void OnWatchEvent();
  void OnCloseEvent();
  void onCompleteCallBack() override;
  void onCloseCallBack() override {}

 private:
  void reward(bool watched);
  void pulse();
  bool closed_ = false;
};
