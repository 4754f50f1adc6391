#pragma once
// The home screen's reward popups (the star chest, the scene chest, the
// welcome-back gift, the rating request) opened by template name. Their
// dialogs and payouts come with the reward popups; until a template exists,
// the scene chest pays its box at once so the map still moves on.
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

struct BoxReward {
  int32_t coins = 0;
  int32_t lives = 0;
  int32_t wild = 0;
};

class RewardPopups {
 public:
  static constexpr const char* STAR_CHEST = "Prefabs/starReward";
  static constexpr const char* SCENE_CHEST = "Prefabs/boxReward";
  static constexpr const char* WELCOME_BACK = "Prefabs/welcomeBack";
  static constexpr const char* RATE = "Prefabs/rate";

  static engine::Node* OpenStarChest();
  // The scene chest: `onClose` runs when it closes (at once when it cannot open).
  static void OpenBoxReward(const BoxReward& reward, std::function<void()> onClose);
  static engine::Node* OpenWelcomeBack(const BoxReward& reward);
  static engine::Node* OpenRate();
  // Adds a box's contents to the player's record and saves it.
  static void pay(const BoxReward& reward);
};
