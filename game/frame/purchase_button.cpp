#include "game/frame/purchase_button.h"

#include "engine/widgets.h"

void PurchaseButton::start() {
  if (auto* button = dynamic_cast<engine::Button*>(node()))
    button->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) buy();
    });
  if (auto* label = node()->find<engine::Text>(PRICE_LABEL))
    if (const std::optional<Product> product = Store::product(productId)) label->setText(product->priceLabel);
}

void PurchaseButton::buy() {
  // The answer may come after the screen closed: it reaches the handlers only while the button lives.
  engine::NodeRef self(node());
  Store::purchase(
      productId, context,
      [self, this](const Product& product) {
        if (self && onPurchased) onPurchased(product);
      },
      [self, this](const Product& product, PurchaseFailureReason reason) {
        if (self && onFailed) onFailed(product, reason);
      });
}
