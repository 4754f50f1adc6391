/*
 * Builds each popup from its template on the canvas and hands it its data. A box goes either to
 * its popup or to payWithoutPopup(), never to both.
 */
#include "game/screens/reward_popups.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/screens/box_reward.h"
#include "game/screens/how_to.h"
#include "game/screens/rate_layer.h"
#include "game/screens/star_reward.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

void RewardPopups::OpenStarChest() { Utils::instantiateOnCanvas(StarReward::TEMPLATE); }

void RewardPopups::OpenBoxReward(const RewardList& box, std::function<void()> onClose) {
  engine::Node* popup = Utils::instantiateOnCanvas(BoxReward::TEMPLATE);
  // Null covers two cases: the template could not be built, or it lacks the component.
  auto* chest = popup ? popup->getComponent<BoxReward>() : nullptr;
  if (!chest) {
    payWithoutPopup(box);
    // The callback still runs, so a caller waiting for the chest to close can go on.
    if (onClose) onClose();
    return;
  }
  chest->setCallBack(std::move(onClose));
  chest->SetReward(box);
}

void RewardPopups::OpenWelcomeBack(const RewardList& gift) {
  engine::Node* popup = Utils::instantiateOnCanvas(WelcomeBack::TEMPLATE);
  if (auto* chest = popup ? popup->getComponent<WelcomeBack>() : nullptr)
    chest->SetReward(gift);
  else
    payWithoutPopup(gift);
}

bool RewardPopups::OpenRate(std::function<void()> action) {
  engine::Node* popup = Utils::instantiateOnCanvas(RateLayer::TEMPLATE);
  if (auto* rate = popup ? popup->getComponent<RateLayer>() : nullptr) rate->action = std::move(action);
  return popup != nullptr;
}

void RewardPopups::OpenHowTo() { Utils::instantiateOnCanvas(HowTo::TEMPLATE); }

void RewardPopups::payWithoutPopup(const RewardList& box) {
  DebugMgr::LogError("reward popup missing: its box is paid without it");
  // The credit changes the record in memory, so the save has to follow it.
  Rewards::creditAll(DataManager::GetGameData(), box);
  DataManager::SetGameData();
}
