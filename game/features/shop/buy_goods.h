#pragma once
// The coin shop as the home screen's pager page ("shopPage"). Bought here,
// every coin product but the smallest also removes the interstitial ads.
#include "game/features/shop/coin_shop.h"

class BuyGoods : public CoinShop {
 public:
  static constexpr int PAGE_INDEX = 4;
  static constexpr const char* TEMPLATE = "Pages/shopPage";

 protected:
  bool isPopup() const override { return false; }
  engine::Node* content() override { return node()->find("shopScroll/content"); }
};
