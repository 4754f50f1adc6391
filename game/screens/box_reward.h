#pragma once
// The chest popups that pay a fixed box: the map's scene chest
// "Prefabs/boxReward" (coins, lives and wild cards) and the daily
// welcome-back gift "Prefabs/welcomeBack" (coins and lives). Their opener
// credits the kinds each pays through the wallet before they show the box;
// the chest then opens by itself, the pictures jump out, and the button
// closes it.
#include <cstdint>
#include <functional>

#include "engine/node.h"
#include "game/frame/box_reward_popup.h"
#include "game/screens/chest_popup.h"
#include "game/state/reward_kinds.h"

class BoxReward : public engine::Component, public BoxRewardPopup {
 public:
  static constexpr float OPEN_DELAY = 0.5f;

  ChestPictures rewards;
  engine::NodeRef title, okBtn, box;
  RewardList rewardDicts;
  std::function<void()> cb;
  bool isClaim = false;

  void awake() override;
  void start() override;
  // The kinds this chest pays: coins, lives and wild cards.
  static bool credits(int32_t kind);
  // Shows "x" and the amount on picture i (credited before: show only).
  void ShowReward(const RewardList& rewards) override;
  void OpenBox();
  void closeClick();
  void setCallBack(std::function<void()> callback) override;

 protected:
  virtual int pictureCount() const { return 3; }
  virtual bool closesOnce() const { return true; }
};

class WelcomeBack : public BoxReward {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/welcomeBack";

 public:
  // The kinds the gift pays: coins and lives.
  static bool credits(int32_t kind);

 protected:
  int pictureCount() const override { return 2; }
  bool closesOnce() const override { return false; }
};
