#include "game/frame/purchase_button.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/resources.h"
#include "engine/widgets.h"
#include "support/frame_scene.h"

namespace {

class PurchaseButtonTest : public FrameScene {};

TEST_F(PurchaseButtonTest, ATapBuysTheTemplatesProductAndAnswersOneHandler) {
  auto tree = engine::Resources::global().build(
      nlohmann::ordered_json::parse(R"({"name": "buyBtn", "type": "Button",
        "components": [{"type": "PurchaseButton", "productId": "goldpass", "context": "popup"}]})"),
      "test");
  ASSERT_NE(tree, nullptr);
  engine::Node* button = canvas()->addChild(std::move(tree));
  auto* purchase = button->getComponent<PurchaseButton>();
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->productId, "goldpass");
  EXPECT_EQ(purchase->context, "popup");
  int purchased = 0;
  std::optional<std::pair<std::string, PurchaseFailureReason>> failed;
  purchase->onPurchased = [&](const Product&) { ++purchased; };
  purchase->onFailed = [&](const Product& product, PurchaseFailureReason reason) { failed = {product.id, reason}; };
  button->setSize({200, 80});
  app.advanceFrames(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/buyBtn"));
  EXPECT_EQ(purchased, 0);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->first, "goldpass");
  // No store is connected: the purchase says so and nothing is granted.
  EXPECT_EQ(purchaseFailureName(failed->second), "PurchasingUnavailable");
}

}  // namespace
