#pragma once
// A store purchase button: bound to one product id (the template's
// "productId"), it shows the catalogue's price on its child "price" (when it
// has one), and a tap buys the product through the store and answers the
// screen's handlers, `onPurchased` with the product or `onFailed` with the
// product and the reason. Every buy button of the game is one of these.
#include <string>

#include "engine/node.h"
#include "game/services/store.h"

class PurchaseButton : public engine::Component {
 public:
  static constexpr const char* PRICE_LABEL = "price";

  std::string productId;
  std::string context;  // where the purchase is made (a page, a popup, a pack)
  Store::OnPurchased onPurchased;
  Store::OnFailed onFailed;

  void start() override;
  void buy();
};
