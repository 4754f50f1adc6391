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

  void start() override;
  void BuyClick(const Product& product);
  void playFail(const Product& product, PurchaseFailureReason reason);
  void CloseClick();
  // The pack's popups closed.
  void OnReceive();

 protected:
  // The pack's coins as its coin text shows them (none: no coin text).
  virtual int32_t coins() const { return -1; }
  // A timed offer of the home rotation: bought, its countdown ends and the next starts.
  virtual bool timedOffer() const { return false; }
  virtual bool logsReason() const { return true; }
};

class WelcomePack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool timedOffer() const override { return true; }
};

class LimitPack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool timedOffer() const override { return true; }
};

class LuxuryPack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool timedOffer() const override { return true; }
  bool logsReason() const override { return false; }
};

// The holiday pack; `ThankingPack` is its other name.
class ChristmasPack : public OfferPack {
 protected:
  int32_t coins() const override;
  bool logsReason() const override { return false; }
};
using ThankingPack = ChristmasPack;

class FreeplayPack : public OfferPack {};
class AddCardPack : public OfferPack {};
class WildcardPack : public OfferPack {};
