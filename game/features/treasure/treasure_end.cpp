/*
 * Pays out the balloons left when a treasure event ends. start() only displays a count and its
 * worth; OnOkClick() reads the store again, credits the coins, empties and saves the store, and
 * hands over to the reward popup.
 */
#include "game/features/treasure/treasure_end.h"

#include "engine/widgets.h"
#include "game/features/treasure/treasure_rules.h"
#include "game/frame/cue.h"
#include "game/frame/reward_popup.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/debug_mgr.h"
#include "game/state/time_manger.h"

void TreasureEnd::awake() {
  okbtn = node()->find("bg/okbtn");
  gemText = node()->find("bg/gemText");
  coinText = node()->find("bg/coinText");
  gemImage = node()->find("bg/gemImage");
  if (auto* ok = okbtn.as<engine::Button>())
    ok->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnOkClick();
    });
}

void TreasureEnd::start() {
  if (engine::Node* parent = node()->parent()) node()->setSize(parent->size());
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
  const int32_t diamonds = TimeManger::GetTimeInfo().treasureData->diamondNum;
  // 7 balloons show as 140 coins.
  coinNum = diamonds * TreasureRules::COINS_PER_DIAMOND;
  if (auto* gems = gemText.as<engine::Text>()) gems->setText("x" + std::to_string(diamonds));
  if (auto* coins = coinText.as<engine::Text>()) coins->setText("x" + Utils::FormatMoney(coinNum));
}

void TreasureEnd::OnOkClick() {
  // Set on the first tap, so a second one before the node is gone cannot pay again.
  if (settled_) return;
  settled_ = true;
  TimeInfo& info = TimeManger::GetTimeInfo();
  TreasureData& treasure = *info.treasureData;
  // What the store holds now is what it pays (a popup left open does not pay an old count).
  coinNum = treasure.diamondNum * TreasureRules::COINS_PER_DIAMOND;
  const RewardList coins = {{RewardKind::COIN, coinNum}};
  Wallet::creditAll(coins, WalletSource::Treasure);
  // Makes TreasureHome::closeEvent return before it opens another settlement.
  treasure.isOver = true;
  treasure.diamondNum = 0;
  // The counts go with the balloons, so old exchanges do not use up the limits of a later cycle.
  if (treasure.exchangeDict) treasure.exchangeDict->clear();
  TimeManger::SetTimeInfo();
  DebugMgr::Log("treasure: settled for " + std::to_string(coinNum) + " coins");
  playCue("button");
  node()->destroy();
  // `coins` is a local, so the popup needs no member of this component after destroy().
  RewardPopup::show(coins);
}
