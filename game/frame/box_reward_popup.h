#pragma once
// The chest popup "Prefabs/boxReward" as the features see it: it shows a box
// of coins, lives and wild cards that was credited before it opened (the map's
// scene chest, an album page's reward). The popup is a screen, above the
// features, so they reach it through this face; its controller implements it.
#include <functional>

#include "game/state/reward_kinds.h"

class BoxRewardPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/boxReward";
  virtual ~BoxRewardPopup() = default;
  // Shows "x" and the amount on the pictures (show only).
  virtual void ShowReward(const RewardList& rewards) = 0;
  // Runs when the popup goes.
  virtual void setCallBack(std::function<void()> callback) = 0;

  // Opens the popup on the current screen for a box already credited;
  // without the popup `onClose` runs at once.
  static void show(const RewardList& box, std::function<void()> onClose = nullptr);
};
