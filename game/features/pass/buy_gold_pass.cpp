/*
 * Runs the gold pass offers from opening to closing. awake() wires the buttons, SetPreObj() hides
 * the popup behind, and either OnClose() or BuyGoods() takes the offer away. The flag closed_ lets
 * only the first of those two act. The second offer adds a row of gold rewards on top of the same
 * flow.
 */
#include "game/features/pass/buy_gold_pass.h"

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/features/pass/pass_config.h"
#include "game/features/pass/pass_item.h"
#include "game/frame/cue.h"
#include "game/frame/purchase_button.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/time_manger.h"

void BuyGoldPass::awake() {
  buyBtn = node()->find("bg/buyBtn");
  closeBtn = node()->find("bg/closeBtn");
  if (auto* close = closeBtn.as<engine::Button>())
    close->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnClose();
    });
  // Tests buyBtn before asking for its component, so a template without the button still opens.
  if (auto* purchase = buyBtn ? buyBtn->getComponent<PurchaseButton>() : nullptr) {
    purchase->onPurchased = [this](const Product& product) { BuyGoods(product); };
    purchase->onFailed = [this](const Product& product, PurchaseFailureReason reason) { playFail(product, reason); };
  }
}

void BuyGoldPass::start() {
  // Takes the parent's size, so the offer covers the same area as what holds it.
  if (engine::Node* parent = node()->parent()) node()->setSize(parent->size());
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
}

void BuyGoldPass::SetPreObj(engine::Node* object) {
  preObj = object;
  if (object) object->setActive(false);
}

void BuyGoldPass::OnClose() {
  // A second tap, or a tap after the purchase, must not play the cue or destroy the node again.
  if (closed_) return;
  closed_ = true;
  playCue("button");
  if (preObj) preObj->setActive(true);
  node()->destroy();
}

void BuyGoldPass::BuyGoods(const Product&) {
  if (closed_) return;
  closed_ = true;
  // Brought back before the offer is destroyed; whether to do so is the subclass's choice, whereas
  // OnClose() restores any object it holds.
  if (preObj && restoresPreObj()) preObj->setActive(true);
  node()->destroy();
  playCue("ui_purchase");
}

// Leaves closed_ unset and the offer open, so the player can try again or close it.
void BuyGoldPass::playFail(const Product&, PurchaseFailureReason reason) {
  DebugMgr::Log("-----内购失败:" + std::string(purchaseFailureName(reason)));  // in-app purchase failed
  Utils::showTxt(failureText(reason));
}

std::string BuyGoldPass::failureText(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::UserCancelled:
      return "Purchase cancelled";
    case PurchaseFailureReason::ProductUnavailable:
      return "The Gold Pass is not available right now";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "A purchase is already under way";
    case PurchaseFailureReason::PurchasingUnavailable:
      // Shares the message after the switch, which also answers any value without a case.
      break;
  }
  return "The store is unavailable. Please try again later!";
}

void BuyGoldPass2::start() {
  BuyGoldPass::start();
  auto* list = node()->find<engine::ScrollView>("bg/list");
  engine::Node* content = list ? list->content() : nullptr;
  const std::optional<PassConfig> config = content ? PassConfig::load() : std::nullopt;
  if (!config) return;
  // Capped at the configured levels, so the loop cannot index past the end when passLv is higher.
  const int32_t reached = std::min<int32_t>(TimeManger::GetTimeInfo().passLv, static_cast<int32_t>(config->levels.size()));
  // At least as wide as the list: 3 levels need 450, so a list of 600 keeps 600, while 6 levels
  // widen it to 900.
  content->setSize({std::max(list->size().x, CELL_STEP * static_cast<float>(reached)), content->size().y});
  // Centre of the first cell, measured from the middle of the content, so the width must be set
  // first. A width of 600 gives -300 + 75 = -225, and the next cells stand at -75 and 75.
  const float left = -content->size().x / 2 + CELL_STEP / 2;
  for (int32_t i = 0; i < reached; ++i) {
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(cell);
    if (!made) return;
    engine::Node* added = content->addChild(std::move(made));
    added->setPosition(left + CELL_STEP * static_cast<float>(i), 0);
    if (auto* gold = added->getComponent<PassItem>()) gold->InitGold(config->levels[static_cast<size_t>(i)].gold, i + 1);
    if (auto* level = added->find<engine::Text>("level")) level->setText(std::to_string(i + 1));
  }
  list->setNormalizedPosition(0);
}
