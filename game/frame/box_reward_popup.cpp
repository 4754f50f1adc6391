#include "game/frame/box_reward_popup.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

void BoxRewardPopup::show(const RewardList& box, std::function<void()> onClose) {
  engine::Node* popup = Utils::instantiateOnCanvas(TEMPLATE);
  auto* face = popup ? popup->getComponent<BoxRewardPopup>() : nullptr;
  if (!face) {
    if (popup) popup->destroy();
    DebugMgr::LogError(std::string("chest popup: no \"") + TEMPLATE + "\"; its box was credited without it");
    if (onClose) onClose();
    return;
  }
  face->setCallBack(std::move(onClose));
  face->ShowReward(box);
}
