#pragma once
// The door every feature pays its rewards through: the reward popup
// "Prefabs/reward". The rewards go through the wallet (credited and saved)
// before the popup shows them, so nothing is lost if the app goes away
// before the player claims them; the claim only plays the flights. The popup
// is a screen, above the features, so they reach it through this face (its
// controller implements it).
#include <functional>

#include "game/frame/wallet.h"
#include "game/state/reward_kinds.h"

namespace engine {
class Node;
}

class RewardPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/reward";
  virtual ~RewardPopup() = default;
  // Lays the entries out; they were credited before (show only).
  virtual void ShowReward(const RewardList& rewards) = 0;
  // Runs when the popup goes away after the claim.
  virtual void SetReceive(std::function<void()> callback) = 0;

  // Credits the rewards through the wallet, then opens the popup on the
  // current screen to show them. Without the popup `onReceive` runs at once.
  static void open(const RewardList& rewards, std::function<void()> onReceive = nullptr,
                   WalletSource source = WalletSource::Reward);
  // Opens the popup for rewards the caller credited itself, earlier (so
  // that the payout was saved before a delay or an animation).
  static void show(const RewardList& rewards, std::function<void()> onReceive = nullptr);
};
