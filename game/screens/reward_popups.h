#pragma once
// Opens the home screen's reward popups by template name: the star chest,
// the scene chest, the welcome-back gift, the rating request and the help
// sheet. A chest whose template cannot be built still pays its box (and the
// map goes on), so a damaged install never loses a reward.
#include <functional>

#include "game/state/reward_kinds.h"

class RewardPopups {
 public:
  static void OpenStarChest();
  // The scene chest: `onClose` runs when it closes.
  static void OpenBoxReward(const RewardList& box, std::function<void()> onClose);
  static void OpenWelcomeBack(const RewardList& gift);
  // The rating request; `action` runs when it closes. False when it cannot open.
  static bool OpenRate(std::function<void()> action = nullptr);
  static void OpenHowTo();

 private:
  // Credits the entries of a box its chest pays, before the chest shows it.
  static void payChest(const RewardList& box, bool (*pays)(int32_t kind));
};
