/*
 * Opens the reward popup and hands it the callback, then the rewards; if no controller is found,
 * it credits and saves the rewards itself.
 */
#include "game/frame/reward_popup.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

void RewardPopup::open(const RewardList& rewards, std::function<void()> onReceive) {
  engine::Node* popup = Utils::instantiateOnCanvas(TEMPLATE);
  auto* face = popup ? popup->getComponent<RewardPopup>() : nullptr;
  if (!face) {
    // The template may load without its controller, and nothing would then fill the popup.
    if (popup) popup->destroy();
    DebugMgr::LogError(std::string("reward popup: no \"") + TEMPLATE + "\"; the rewards are credited without it");
    Rewards::creditAll(DataManager::GetGameData(), rewards);
    DataManager::SetGameData();
    if (onReceive) onReceive();
    return;
  }
  face->SetReceive(std::move(onReceive));
  face->SetReward(rewards);
}
