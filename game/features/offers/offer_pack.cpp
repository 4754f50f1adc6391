/*
 * Fills and opens an offer popup, then carries a purchase through to its after-effects. start()
 * scales the popup, writes the coin amount and binds the purchase buttons; a button's callback
 * later leads to a success handler or to playFail(). The subclasses mostly differ by the small
 * virtual answers that start() and BuyClick() ask for, so the flow itself is shared. RemoveAd2 is
 * the exception, with two buttons and handlers of its own that clear the window kept by
 * PackMangager instead of packTime1.
 */
#include "game/features/offers/offer_pack.h"

#include "engine/app.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/offers/home_offers.h"
#include "game/features/offers/pack_mangager.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/purchase_button.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

constexpr float WIDE_SCALE = 0.95f;  // the popups' scale on screens of 9:16 and wider

// Null while there is no shop configuration; the coins() overrides then answer -1, which leaves
// the coin text untouched.
const ProductConfig* amounts() { return ConstValue::shopConfig(); }

}  // namespace

void OfferPack::start() {
  engine::Node* root = node();
  const float a = engine::App::current().adaptationFactor();
  // A factor below 1 is used as the scale itself, so 0.8 gives 0.8, while 1 or more gives 0.95.
  root->setScale(a < 1 ? a : WIDE_SCALE);
  if (engine::Node* bg = root->find("bg")) Utils::popScale(bg, 0);
  if (auto* label = root->find<engine::Text>("bg/coinText"); label && coins() >= 0)
    label->setText(Utils::FormatMoney(coins()));
  if (engine::Node* buy = root->find("bg/buyBtn")) Utils::popScale(buy, BUY_BUTTON_POP_DELAY);
  bindPurchase("bg/buyBtn", &OfferPack::BuyClick);
  if (auto* close = root->find<engine::Button>("bg/closeBtn"))
    close->addClickListener([self = engine::NodeRef(root), this] {
      if (self) CloseClick();
    });
  if (startsNext()) playCue("showpack");
}

// Does nothing when the path or its PurchaseButton is absent, so a subclass can bind more buttons
// after the base start().
void OfferPack::bindPurchase(const char* path, void (OfferPack::*bought)(const Product&)) {
  engine::Node* button = node()->find(path);
  auto* purchase = button ? button->getComponent<PurchaseButton>() : nullptr;
  if (!purchase) return;
  purchase->onPurchased = [this, bought](const Product& product) { (this->*bought)(product); };
  purchase->onFailed = [this](const Product& product, PurchaseFailureReason reason) { playFail(product, reason); };
}

void OfferPack::BuyClick(const Product& product) {
  DebugMgr::Log("-----内购成功:" + product.id);
  if (clearsOffer()) {
    // -1 means no offer is running. A PackTimer still ticking reads it, stops and leaves the start
    // of the next offer to this purchase.
    TimeManger::GetTimeInfo().packTime1 = -1;
    TimeManger::SetTimeInfo();
    if (HomeScreen* home = HomeScreen::current())
      if (engine::Node* button = home->featureButton(HomeOffers::PACK_BUTTON)) button->setActive(false);
  }
  // The store shows the pack's rewards and sticker packs; the follow-up waits for them.
  const bool next = startsNext();
  // `next` is read before and copied into the callback, because the popup may already be destroyed
  // when the delivery is over.
  Store::afterDelivery(product, [next] {
    if (next) HomeOffers::ShowNextPack();
    if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
  });
  if (!shrinksAway()) {
    node()->destroy();
    return;
  }
  // Its buttons no longer answer while it shrinks.
  for (const char* path : {"bg/buyBtn", "bg/closeBtn"})
    if (auto* button = node()->find<engine::Button>(path)) button->setInteractable(false);
  // The popup outlives this call by SHRINK_TIME, so the completion holds a NodeRef and destroys
  // the node only if it still exists.
  engine::tween::scaleTo(node(), 0.0f, SHRINK_TIME).onComplete([self = engine::NodeRef(node())] {
    if (self) self->destroy();
  });
}

// Only logs the failure; the popup stays open and the offer keeps running.
void OfferPack::playFail(const Product&, PurchaseFailureReason reason) {
  DebugMgr::Log("-----内购失败:" + (logsReason() ? std::string(purchaseFailureName(reason)) : std::string()));
}

void OfferPack::CloseClick() {
  playCue("button");
  node()->destroy();
}

int32_t WelcomePack::coins() const { return amounts() ? amounts()->welcome_coin : -1; }
int32_t LimitPack::coins() const { return amounts() ? amounts()->limite_coin : -1; }
int32_t LuxuryPack::coins() const { return amounts() ? amounts()->luxury_coin : -1; }
int32_t ChristmasPack::coins() const { return amounts() ? amounts()->christmas_coin : -1; }

void RemoveAd2::start() {
  OfferPack::start();
  if (auto* label = node()->find<engine::Text>("bg/bigBox/coinText"); label && coins() >= 0)
    label->setText(Utils::FormatMoney(coins()));
  // The cast turns a RemoveAd2 member pointer into the base type bindPurchase() takes; it is valid
  // because it is called on this same RemoveAd2.
  bindPurchase("bg/bigBtn", static_cast<void (OfferPack::*)(const Product&)>(&RemoveAd2::BuyBigClick));
  bindPurchase("bg/smallBtn", static_cast<void (OfferPack::*)(const Product&)>(&RemoveAd2::BuySmallClick));
  playCue("showpack");
}

// Does not go through BuyClick(), so packTime1 and the offer rotation are left alone; only the
// ad-removal window is ended.
void RemoveAd2::BuyBigClick(const Product& product) {
  DebugMgr::Log("-----内购成功 big:" + product.id);
  PackMangager::Instance().ClearData();
  // The toast waits for the gifts' popup to close.
  Store::afterDelivery(product, [] { Utils::showTxt2(DONE_TOAST, TOAST_SECONDS); });
  node()->destroy();
}

void RemoveAd2::BuySmallClick(const Product& product) {
  DebugMgr::Log("-----内购成功 small:" + product.id);
  PackMangager::Instance().ClearData();
  // Shown at once, unlike after the big product, as there is no gifts' popup to wait for.
  Utils::showTxt2(DONE_TOAST, TOAST_SECONDS);
  node()->destroy();
}

int32_t RemoveAd2::coins() const { return amounts() ? amounts()->removead_coin : -1; }

void ChristmasPack::start() {
  OfferPack::start();
  // Written once when the popup starts: with a day count of 4 it reads 30 - 4 = 26 days.
  if (auto* label = node()->find<engine::Text>("bg/daysTxt"))
    label->setText("Expires in: " + std::to_string(HomeOffers::THANKING_DAYS - HomeOffers::thankingDays()) + " days");
}
