#pragma once
// What the two forms of the coin shop share (the home screen's page
// `BuyGoods` and the popup `ShopLayer`): six coin rows whose buy buttons are
// store purchase buttons, the amounts of the run's coin configuration, and
// free coins for a rewarded video. The store pays a purchase itself (coins,
// sticker packs, cloud copy), so a form that closes or dies meanwhile loses
// nothing; the form only closes, logs and reports.
#include <array>
#include <string>

#include "engine/node.h"
#include "game/services/store.h"
#include "game/state/product_config.h"

class CoinShop : public engine::Component {
 public:
  static constexpr int ROWS = 6;
  static constexpr int32_t FREE_COINS = 1000;
  static constexpr const char* VIDEO_BUTTON = "videoRow/videoBtn";  // under the list's content
  static constexpr float VIDEO_PAY_DELAY = 0.1f;  // from the video's reward to the coins
  // The row of each product in the shop's order ("content/item1/..").
  static const std::array<const char*, ROWS> PRODUCTS;

  std::array<engine::NodeRef, ROWS> coinTexts;
  ProductConfig config;

  void start() override;
  void BuyCoin(const Product& product);
  void playFail(const Product& product, PurchaseFailureReason reason);
  void videoClick();
  void videoSuccess();
  // The purchase's popups closed.
  void OnReceive();
  virtual void close() {}

 protected:
  // The popup form, which closes before it pays and gives the badge's video only from level 13.
  virtual bool isPopup() const = 0;
  // The node holding the rows ("content" of the list).
  virtual engine::Node* content() = 0;
};
