/*
 * Adds the popup's own parts to the shared coin shop: a close button, a fit for narrow canvases
 * and the rows' entrance. The base start runs in the middle, filling the rows before they are
 * scaled to nothing and popped in one after another.
 */
#include "game/features/shop/shop_layer.h"

#include "engine/app.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"

void ShopLayer::start() {
  engine::Node* root = node();
  shopTitle = engine::NodeRef(root->find("shopTitle"));
  shopScroll = engine::NodeRef(root->find("shopScroll"));
  closeBtn = engine::NodeRef(root->find("closeBtn"));
  CoinShop::start();
  if (auto* button = closeBtn.as<engine::Button>())
    button->addClickListener([self = engine::NodeRef(root), this] {
      if (!self) return;
      playCue("button");
      close();
    });
  // Narrower than 9:16: the panel's parts shrink to fit.
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  // The canvas's proportions over the reference's: 1080 by 2400 against 9:16 gives 0.45 / 0.5625 =
  // 0.8, so the parts shrink to 80%.
  const float s = (canvas.x * engine::App::REFERENCE_HEIGHT) / (canvas.y * engine::App::REFERENCE_WIDTH);
  if (s < 1)
    for (engine::NodeRef* part : {&shopTitle, &shopScroll, &closeBtn})
      if (engine::Node* n = part->get()) n->setScale(n->scale() * s);
  if (engine::Node* rows = content())
    for (size_t i = 0; i < rows->childCount(); ++i) {
      engine::Node* row = rows->child(i);
      row->setScale({0, 0});
      // The third row (i = 2) waits 0.12 s, grows slightly past full size and settles at 0.37 s.
      engine::tween::sequence(row)
          .appendInterval(ROW_POP_STEP * static_cast<float>(i))
          .append(engine::tween::scaleTo(row, 1.05f, 0.15f))
          .append(engine::tween::scaleTo(row, 1.0f, 0.1f));
    }
}

void ShopLayer::close() { node()->destroy(); }

engine::Node* ShopLayer::content() { return node()->find("shopScroll/content"); }
