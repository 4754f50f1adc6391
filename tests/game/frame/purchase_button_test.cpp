/*
 * Takes one purchase button through the store's sheet twice, first dismissed with Escape and then
 * accepted with Return. The button is built from JSON, so its product and context come from the
 * template, and its two handlers record which of them answered.
 */
#include "game/frame/purchase_button.h"

#include <SDL_keycode.h>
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
  // Stays empty until onFailed runs, so holding a value is itself the sign of a failure.
  std::optional<std::pair<std::string, PurchaseFailureReason>> failed;
  purchase->onPurchased = [&](const Product&) { ++purchased; };
  purchase->onFailed = [&](const Product& product, PurchaseFailureReason reason) { failed = {product.id, reason}; };
  button->setSize({200, 80});
  app.advanceFrames(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/buyBtn"));
  app.advanceFrames(1);
  ASSERT_NE(canvas()->find("PurchaseSheet"), nullptr) << "the store's sheet asks first";
  app.app().input().keyDown(SDLK_ESCAPE);
  app.advanceFrames(1);
  EXPECT_EQ(purchased, 0);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->first, "goldpass");
  EXPECT_EQ(purchaseFailureName(failed->second), "UserCancelled");
  // Without this the cancelled attempt would still be stored and the last check would fail.
  failed.reset();
  ASSERT_TRUE(app.tap("Scene/Canvas/buyBtn"));
  app.advanceFrames(1);
  app.app().input().keyDown(SDLK_RETURN);
  // Return only confirms the sheet; the store's answer needs game time to arrive.
  app.advance(5);
  EXPECT_EQ(purchased, 1);
  EXPECT_FALSE(failed);
}

}  // namespace
