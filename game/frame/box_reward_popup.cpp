/*
 * Builds the chest popup from its template and hands it the callback before the rewards; without a
 * popup it logs and runs onClose.
 */
#include "game/frame/box_reward_popup.h"

#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

void BoxRewardPopup::show(const RewardList& box, std::function<void()> onClose) {
  auto* face = Utils::instantiateWith<BoxRewardPopup>(TEMPLATE);
  if (!face) {
    DebugMgr::LogError(std::string("chest popup: no \"") + TEMPLATE + "\"; its box was credited without it");
    if (onClose) onClose();
    return;
  }
  face->setCallBack(std::move(onClose));
  face->ShowReward(box);
}
