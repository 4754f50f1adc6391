#include "game/features/treasure/treasure_item.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/home_screen.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/services/stats_sdk.h"
#include "game/state/time_manger.h"

void TreasureItem::awake() {
  iconImage = node()->find("iconImage");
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
  showCount();
}

void TreasureItem::showCount() {
  const int32_t n = TreasureRules::exchanged(config.id);
  if (auto* count = limitText.as<engine::Text>()) count->setText(std::to_string(n) + "/" + std::to_string(config.limit));
  if (n >= config.limit) SetLimit();
}

void TreasureItem::SetLimit() {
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
  if (!payout) return;
  EventManager::Instance().TriggerEvent(EventManager::UPDATE_DIAMOND);
  showCount();
  showPayout(std::move(*payout));
}

void TreasureItem::showPayout(TreasureRules::Payout payout) {
  const bool discount = payout.discountSeconds > 0;
  if (discount)
    if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
  auto afterPacks = [discount] {
    if (discount) Utils::instantiateOnCanvas(TIP_TEMPLATE);
  };
  auto showPacks = [packs = std::move(payout.packs), afterPacks]() mutable {
    StickerPacks::showAll(std::move(packs), afterPacks);
  };
  if (payout.resources.empty())
    showPacks();
  else
    RewardPopup::show(payout.resources, std::move(showPacks));
}
