/*
 * Puts reward popups on the canvas and, for the two that are handed a reward list, credits the
 * list before building the popup. The popup only displays what is already paid. The star chest
 * gets no list because it credits itself when it opens.
 */
#include "game/screens/reward_popups.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/screens/box_reward.h"
#include "game/screens/how_to.h"
#include "game/screens/rate_layer.h"
#include "game/screens/star_reward.h"
#include "game/services/debug_mgr.h"
#include "game/frame/wallet.h"

void RewardPopups::OpenStarChest() { Utils::instantiateOnCanvas(StarReward::TEMPLATE); }

void RewardPopups::OpenBoxReward(const RewardList& box, std::function<void()> onClose) {
  payChest(box, &BoxReward::credits);
  engine::Node* popup = Utils::instantiateOnCanvas(BoxReward::TEMPLATE);
  auto* chest = popup ? popup->getComponent<BoxReward>() : nullptr;
  // No popup will exist to run onClose later, so it runs here and the caller can go on.
  if (!chest) {
    DebugMgr::LogError("reward popup missing: its box was paid without it");
    if (onClose) onClose();
    return;
  }
  chest->setCallBack(std::move(onClose));
  chest->ShowReward(box);
}

void RewardPopups::OpenWelcomeBack(const RewardList& gift) {
  payChest(gift, &WelcomeBack::credits);
  engine::Node* popup = Utils::instantiateOnCanvas(WelcomeBack::TEMPLATE);
  if (auto* chest = popup ? popup->getComponent<WelcomeBack>() : nullptr)
    chest->ShowReward(gift);
  else
    DebugMgr::LogError("reward popup missing: the gift was paid without it");
}

bool RewardPopups::OpenRate(std::function<void()> action) {
  engine::Node* popup = Utils::instantiateOnCanvas(RateLayer::TEMPLATE);
  if (auto* rate = popup ? popup->getComponent<RateLayer>() : nullptr) rate->action = std::move(action);
  return popup != nullptr;
}

void RewardPopups::OpenHowTo() { Utils::instantiateOnCanvas(HowTo::TEMPLATE); }

// Entries whose kind `pays` rejects are left out of the credit, yet the caller still hands the
// chest the full list to show.
void RewardPopups::payChest(const RewardList& box, bool (*pays)(int32_t kind)) {
  RewardList paid;
  for (const auto& entry : box)
    if (pays(entry.first)) paid.push_back(entry);
  Wallet::creditAll(paid, WalletSource::Chest);
}
