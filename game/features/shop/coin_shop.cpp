/*
 * Fills the shop's rows with coin amounts and routes their buttons to handlers shared by the page
 * and the popup. A purchase is only logged, tracked and followed by a balance refresh once its
 * delivery is over, while a finished video goes through a short delay to videoSuccess, which opens
 * the coin reward. The virtual isPopup and content are where the two forms differ. Both share the
 * day's video flag with the badge through ConstValue, and its day through the time record.
 */
#include "game/features/shop/coin_shop.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/purchase_button.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/frame/video_button.h"
#include "game/services/debug_mgr.h"
#include "game/services/purchase_grant.h"
#include "game/services/stats_sdk.h"
#include "game/services/user_event_sdk.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr int32_t POPUP_BADGE_LEVEL = 13;

// The order of the fields must follow the rows: row 0 is "item1" and reads coinxxs, row 5 is
// "item6" and reads coinxl. The row must be 0 to 5, as the lookup does not check it.
int32_t coinsOf(const ProductConfig& config, int row) {
  const int32_t ProductConfig::*fields[] = {&ProductConfig::coinxxs, &ProductConfig::coinxs, &ProductConfig::coins,
                                            &ProductConfig::coinm,   &ProductConfig::coinl,  &ProductConfig::coinxl};
  return config.*fields[row];
}

}  // namespace

const std::array<const char*, CoinShop::ROWS> CoinShop::PRODUCTS = {
    ProductId::COINXXS, ProductId::COINXS, ProductId::COINS, ProductId::COINM, ProductId::COINL, ProductId::COINXL};

void CoinShop::start() {
  engine::Node* rows = content();
  // Without a run configuration, config keeps the values it was built with.
  if (const ProductConfig* run = ConstValue::shopConfig()) config = *run;
  for (int i = 0; i < ROWS && rows; ++i) {
    engine::Node* row = rows->find("item" + std::to_string(i + 1));
    // A row absent from the template is skipped and its text reference left unset; the other rows
    // keep their numbers.
    if (!row) continue;
    coinTexts[static_cast<size_t>(i)] = engine::NodeRef(row->find("coinText"));
    if (auto* label = coinTexts[static_cast<size_t>(i)].as<engine::Text>()) {
      label->setText(std::to_string(coinsOf(config, i)));
      label->setActive(true);
    }
    if (engine::Node* buy = row->find("buyBtn"))
      if (auto* purchase = buy->getComponent<PurchaseButton>()) {
        purchase->onPurchased = [this](const Product& product) { BuyCoin(product); };
        purchase->onFailed = [this](const Product& product, PurchaseFailureReason reason) { playFail(product, reason); };
      }
  }
  engine::Node* video = rows ? rows->find(VIDEO_BUTTON) : nullptr;
  if (auto* button = dynamic_cast<engine::Button*>(video))
    button->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) videoClick();
    });
  if (auto* videoButton = video ? video->getComponent<VideoButton>() : nullptr)
    videoButton->completeAction = [self = engine::NodeRef(node()), this] {
      // The video button waits a little itself; the coins come 0.1 s after the reward in all.
      engine::Scheduler::global().after(self.get(), VIDEO_PAY_DELAY - VideoButton::PAY_DELAY, [this] { videoSuccess(); });
    };
}

void CoinShop::BuyCoin(const Product& product) {
  // The store has paid and shows the coins and packs; the popup form makes way for them.
  if (isPopup()) close();
  DebugMgr::Log("product id: " + product.id);
  playCue("button");
  UserEventSdk::TrackPurchase(product.id, product.price());
  // The refresh waits for the delivery to finish, and self is tested first because the form may be
  // gone by then.
  Store::afterDelivery(product, [self = engine::NodeRef(node()), this] {
    if (self) OnReceive();
  });
}

// Without a current home screen there are no balances to refresh, and nothing else depends on this
// step.
void CoinShop::OnReceive() {
  if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
}

void CoinShop::playFail(const Product&, PurchaseFailureReason reason) {
  DebugMgr::Log("-----内购失败:" + std::string(purchaseFailureName(reason)));
}

void CoinShop::videoClick() {
  playCue("button");
  StatsSdk::Event("video_free_coin_click", "level", std::to_string(DataManager::GetGameData().curlevel));
}

void CoinShop::videoSuccess() {
  StatsSdk::Event("video_free_coin_success", "level", std::to_string(DataManager::GetGameData().curlevel));
  // The form is asked once before closing, and the answer is used again for the badge below.
  const bool popup = isPopup();
  if (popup) close();
  RewardPopup::open({{RewardKind::COIN, FREE_COINS}}, nullptr, WalletSource::Reward);
  // The page uses up the day's badge at any level. The popup does so only from level 13, so a
  // video watched there at level 12 leaves the flag set.
  if (ConstValue::freePasterWatch && (!popup || DataManager::GetGameData().curlevel >= POPUP_BADGE_LEVEL)) {
    ConstValue::freePasterWatch = false;
    // The stored day makes AdBtnCtrl::start keep the badge hidden for the rest of the day, even
    // after the flag in memory is lost.
    TimeManger::GetTimeInfo().adsDay = TimeManger::today();
    TimeManger::SetTimeInfo();
  }
}
