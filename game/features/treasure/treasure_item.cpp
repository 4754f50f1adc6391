/*
 * Runs one exchange row, from its texts to the purchase and the popups after it. Init() fills the
 * row and reads the stored count; OnBuyEvent() checks limit and balance, lets
 * TreasureRules::exchange pay, then redraws and shows the payout. The header's balloon count is
 * not touched directly but follows the UPDATE_DIAMOND event. Nothing shown afterwards changes what
 * was paid.
 */
#include "game/features/treasure/treasure_item.h"

#include "engine/widgets.h"
#include "game/features/treasure/cost_off.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/home_screen.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/services/stats_sdk.h"
#include "game/state/time_manger.h"

namespace {

// What one reward is, as its row names it: "500 coins", "2 wild cards".
std::string rewardName(const TreasureReward& reward) {
  if (reward.type >= Rewards::DISCOUNT_CODE_FROM) return "10 min at -15%";
  // Indexed by reward kind, singular first, so the order must match the RewardKind numbers. Type 4
  // with num 2 decodes to kind 3 and reads "2 undos".
  static const char* const KINDS[][2] = {{"coin", "coins"}, {"life", "lives"}, {"wild card", "wild cards"},
                                         {"undo", "undos"}, {"+5 cards", "+5 cards"}};
  const Rewards::Code decoded = Rewards::decode(reward.type);
  const bool one = reward.num == 1;
  if (decoded.type == Rewards::Code::Type::StickerPack)
    return std::to_string(reward.num) + (one ? " sticker pack" : " sticker packs");
  // Guards the KINDS index, whose last entry is ADD5.
  if (decoded.type != Rewards::Code::Type::Kind || decoded.value > RewardKind::ADD5) return "";
  const std::string amount = decoded.value == RewardKind::COIN ? Utils::FormatMoney(reward.num) : std::to_string(reward.num);
  return amount + " " + KINDS[decoded.value][one ? 0 : 1];
}

}  // namespace

std::string TreasureItem::rewardsText(const std::vector<TreasureReward>& rewards) {
  std::string text;
  for (const TreasureReward& reward : rewards) text += (text.empty() ? "" : " + ") + rewardName(reward);
  return text;
}

void TreasureItem::awake() {
  iconImage = node()->find("iconImage");
  nameText = node()->find("name");
  limitText = node()->find("limitText");
  diamondText = node()->find("buyBtn/diamondText");
  buyBtn = node()->find("buyBtn");
  if (auto* buy = buyBtn.as<engine::Button>())
    buy->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnBuyEvent();
    });
}

void TreasureItem::Init(const TereasureCofig& item, const std::string& icon) {
  config = item;
  if (auto* image = iconImage.as<engine::Image>(); image && !icon.empty()) image->setSprite(icon);
  if (auto* price = diamondText.as<engine::Text>()) price->setText(std::to_string(item.price));
  if (auto* name = nameText.as<engine::Text>()) name->setText(rewardsText(item.reward));
  showCount();
}

void TreasureItem::showCount() {
  // Read from the store each time, not counted in the row, so a reopened popup shows earlier
  // exchanges.
  const int32_t n = TreasureRules::exchanged(config.id);
  if (auto* count = limitText.as<engine::Text>()) count->setText(std::to_string(n) + "/" + std::to_string(config.limit));
  if (n >= config.limit) SetLimit();
}

void TreasureItem::SetLimit() {
  // Nothing in the row sets this back; OnBuyEvent tests it, so a buy is refused even if the button
  // widget is missing.
  atLimit_ = true;
  if (auto* price = diamondText.as<engine::Text>()) price->setText("");
  if (auto* buy = buyBtn.as<engine::Button>()) {
    buy->setInteractable(false);
    buy->setSprite(huiSprite);
  }
}

void TreasureItem::OnBuyEvent() {
  if (atLimit_) return;
  if (TimeManger::GetTimeInfo().treasureData->diamondNum < config.price) {
    DebugMgr::Log("not enough");
    playCue("button");
    Utils::instantiateOnCanvas(LOW_TEMPLATE);
    return;
  }
  playCue("ui_booster");
  StatsSdk::Event("treasure_exchange", "index", std::to_string(config.id));
  DebugMgr::Log("buy buy buy");
  std::optional<TreasureRules::Payout> payout = TreasureRules::exchange(config);
  // Without a payout the row stays as it was and no reward is shown.
  if (!payout) return;
  EventManager::Instance().TriggerEvent(EventManager::UPDATE_DIAMOND);
  // With a limit of 3, the third exchange shows "3/3" and greys the button at once.
  showCount();
  showPayout(std::move(*payout));
}

void TreasureItem::showPayout(TreasureRules::Payout payout) {
  const bool discount = payout.discountSeconds > 0;
  if (HomeScreen* home = discount ? HomeScreen::current() : nullptr) {
    home->refreshBalances();
    // The countdown may have stopped at zero; restart() clears that and reads the lengthened
    // window.
    if (CostOff* countdown = CostOff::attachTo(home->startButton())) countdown->restart();
  }
  // The steps are chained from last to first, each holding its data by value, since they may run
  // after this call has returned.
  auto afterPacks = [discount] {
    if (discount) Utils::instantiateOnCanvas(TIP_TEMPLATE);
  };
  // Mutable so the packs can be moved out, which makes this step good for one call.
  auto showPacks = [packs = std::move(payout.packs), afterPacks]() mutable {
    StickerPacks::showAll(std::move(packs), afterPacks);
  };
  // With no resources the reward popup is skipped. Both ways go through showPacks, because the
  // discount note hangs on its callback.
  if (payout.resources.empty())
    showPacks();
  else
    RewardPopup::show(payout.resources, std::move(showPacks));
}
