#include "game/screens/reward_popups.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

namespace {

// Runs its action when the popup it sits on is destroyed.
class OnClosed : public engine::Component {
 public:
  explicit OnClosed(std::function<void()> action) : action_(std::move(action)) {}
  void onDestroy() override {
    if (auto action = std::move(action_)) action();
  }

 private:
  std::function<void()> action_;
};

}  // namespace

engine::Node* RewardPopups::OpenStarChest() { return Utils::instantiateOnCanvas(STAR_CHEST); }

void RewardPopups::OpenBoxReward(const BoxReward& reward, std::function<void()> onClose) {
  engine::Node* popup = Utils::instantiateOnCanvas(SCENE_CHEST);
  if (!popup) {
    DebugMgr::Log("scene chest: paid without its popup");
    pay(reward);
    if (onClose) onClose();
    return;
  }
  popup->addComponent<OnClosed>(std::move(onClose));
}

engine::Node* RewardPopups::OpenWelcomeBack(const BoxReward&) { return Utils::instantiateOnCanvas(WELCOME_BACK); }

engine::Node* RewardPopups::OpenRate() { return Utils::instantiateOnCanvas(RATE); }

void RewardPopups::pay(const BoxReward& reward) {
  GameData& data = DataManager::GetGameData();
  data.coin += reward.coins;
  data.life += reward.lives;
  data.tool_wild += reward.wild;
  DataManager::SetGameData();
}
