#pragma once
// The reward preview bubble "Prefabs/GiftBoxSmall": what a gift holds, as a
// row of pictures by reward code with their amounts. It pops in, and the
// next touch anywhere on the screen (from 0.4 s on) closes it.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/node.h"
#include "game/state/reward_kinds.h"

class GiftBoxSmall : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/GiftBoxSmall";
  static constexpr float ENTRY_WIDTH = 70;

  std::string rewardItem = "Prefabs/GiftBoxItem";
  engine::NodeRef kuangObj;  // the bubble's frame
  bool isShow = false;

  // Entry i of n stands 80 apart on one row around the middle (2 to 5 entries), else in the middle.
  static engine::Vec2 entryPosition(int i, int n);
  // Opens the bubble at `at` (the Canvas's space) with these codes and amounts.
  static GiftBoxSmall* open(const RewardList& codes, engine::Vec2 at);

  void awake() override;
  void start() override;
  void update(float dt) override;
  void SetReward(const RewardList& codes);
  void OnShowKuang();

 private:
  bool shown_ = false;
  uint64_t releasesSeen_ = 0;
};
