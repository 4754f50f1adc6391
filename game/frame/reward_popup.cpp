/*
 * Pays rewards into the wallet and puts up the popup that displays them; a popup that cannot be
 * made costs the display, not the payout.
 */
#include "game/frame/reward_popup.h"

#include "engine/node.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

void RewardPopup::open(const RewardList& rewards, std::function<void()> onReceive, WalletSource source) {
  Wallet::creditAll(rewards, source);
  show(rewards, std::move(onReceive));
}

void RewardPopup::show(const RewardList& rewards, std::function<void()> onReceive) {
  auto* face = Utils::instantiateWith<RewardPopup>(TEMPLATE);
  if (!face) {
    DebugMgr::LogError(std::string("reward popup: no \"") + TEMPLATE + "\"; the rewards were credited without it");
    if (onReceive) onReceive();
    return;
  }
  // The callback is in place before the popup starts laying out.
  face->SetReceive(std::move(onReceive));
  face->ShowReward(rewards);
}
