#pragma once
// The coin shop as a popup ("Prefabs/shoplayer"), opened by the table when a
// booster costs more than the player has and by the challenge's start popup
// when the entry fee is missing. Its purchases never remove the ads.
#include "game/features/shop/coin_shop.h"

class ShopLayer : public CoinShop {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/shoplayer";
  static constexpr float ROW_POP_STEP = 0.06f;  // s between the rows popping in

  engine::NodeRef shopTitle, shopScroll, closeBtn;

  void start() override;
  void close() override;

 protected:
  bool isPopup() const override { return true; }
  engine::Node* content() override;
};
