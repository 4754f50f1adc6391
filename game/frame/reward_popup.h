#pragma once
// The door every feature pays its rewards through: the reward popup
// "Prefabs/reward". It credits and saves the rewards the moment it is
// filled, so nothing is lost if the app goes away before the player claims
// them; the claim only plays the flights. The popup is a screen, above the
// features, so they reach it through this face (its controller implements it).
#include <functional>

#include "game/state/reward_kinds.h"

namespace engine {
class Node;
}

class RewardPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/reward";
  virtual ~RewardPopup() = default;
  // Lays the entries out, credits them and saves the record.
  virtual void SetReward(const RewardList& rewards) = 0;
  // Runs when the popup goes away after the claim.
  virtual void SetReceive(std::function<void()> callback) = 0;

  // Opens the popup on the current screen with these rewards. Without the
  // popup the rewards are credited and saved all the same and `onReceive`
  // runs at once.
  static void open(const RewardList& rewards, std::function<void()> onReceive = nullptr);
};
