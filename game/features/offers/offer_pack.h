#pragma once
// An offer pack's popup ("package/..."): one store purchase button
// ("bg/buyBtn") bound to the pack's product, the pack's coin amount in
// "bg/coinText", and a close button ("bg/closeBtn"). The store pays the pack
// itself (rewards, sticker packs, removed ads, cloud copy); the popup then
// does what the pack does afterwards: a timed offer clears its countdown and
// the next offer of the rotation starts.
#include <string>

#include "engine/node.h"
#include "game/services/store.h"

class OfferPack : public engine::Component {
 public:
  static constexpr float BUY_BUTTON_POP_DELAY = 0.2f;
  static constexpr float SHRINK_TIME = 0.3f;

  void start() override;
  void BuyClick(const Product& product);
  void playFail(const Product& product, PurchaseFailureReason reason);
  void CloseClick();

 protected:
  // The pack's coins as its coin text shows them (none: no coin text).
  virtual int32_t coins() const { return -1; }
  // Bought, the running timed offer ends (its countdown cleared, its button hidden).
  virtual bool clearsOffer() const { return false; }
  // An offer of the home rotation: once it is bought and shown, the next one starts.
  virtual bool startsNext() const { return false; }
  virtual bool logsReason() const { return true; }
  // Bought, the popup shrinks away instead of closing at once.
  virtual bool shrinksAway() const { return false; }
  // Binds a purchase button of the popup to the success handler `bought`.
  void bindPurchase(const char* path, void (OfferPack::*bought)(const Product&));
};

class WelcomePack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool clearsOffer() const override { return true; }
  bool startsNext() const override { return true; }
};

class LimitPack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool clearsOffer() const override { return true; }
  bool startsNext() const override { return true; }
  bool shrinksAway() const override { return true; }
};

class LuxuryPack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool clearsOffer() const override { return true; }
  bool startsNext() const override { return true; }
  bool shrinksAway() const override { return true; }
  bool logsReason() const override { return false; }
};

// The holiday pack; `ThankingPack` is its other name.
class ChristmasPack : public OfferPack {
 public:
  void start() override;

 protected:
  int32_t coins() const override;
  bool logsReason() const override { return false; }
};
using ThankingPack = ChristmasPack;

class RemoveAdPack : public OfferPack {
 protected:
  bool clearsOffer() const override { return true; }
};

// The two-product ad-removal popup of the ad-removal window: the large
// product with gifts, the small one with nothing but the removed ads.
class RemoveAd2 : public OfferPack {
 public:
  static constexpr const char* DONE_TOAST = "You successfully removed Interstitial Ads!";
  static constexpr float TOAST_SECONDS = 2;
  void start() override;
  void BuyBigClick(const Product& product);
  void BuySmallClick(const Product& product);

 protected:
  int32_t coins() const override;
};

class FreeplayPack : public OfferPack {};
class AddCardPack : public OfferPack {};
class WildcardPack : public OfferPack {};
