/*
 * Buttons, keys and taps set up in awake() lead to Buy() or Cancel(), and both end in answer(),
 * which destroys the node and then runs one of the callbacks that show() stored. processing_ shuts
 * out input while the payment waits, and answered_ keeps onDestroy() from answering a second time.
 * Parts of the sheet are found by path, and one that is not found is passed over.
 */
#include "game/services/purchase_sheet.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/purchase_grant.h"
#include "game/services/store.h"

namespace {

constexpr float ITEM_HEIGHT = 58;
// Measured from the centre to either side, so two columns stand 256 apart.
constexpr float COLUMN_X = 128;
constexpr int MAX_SINGLE_COLUMN = 3;

// The singular is for exactly 1; an amount of 0 takes the plural.
std::string count(int32_t amount, const char* one, const char* many) {
  return Utils::FormatMoney(amount) + " " + (amount == 1 ? one : many);
}

void setText(engine::Node* root, const char* path, const std::string& text) {
  if (auto* label = root->find<engine::Text>(path)) label->setText(text);
}

}  // namespace

std::vector<PurchaseSheet::Line> PurchaseSheet::describe(const PurchaseGrant& grant) {
  std::vector<Line> lines;
  for (const auto& [kind, amount] : grant.rewards) {
    switch (kind) {
      case RewardKind::COIN:
        lines.push_back({"ui/coin", count(amount, "coin", "coins")});
        break;
      case RewardKind::LIFE:
        lines.push_back({"ui/heart", count(amount, "life", "lives")});
        break;
      case RewardKind::WILD:
        lines.push_back({"ui/reward_wild", count(amount, "wild card", "wild cards")});
        break;
      case RewardKind::UNDO:
        lines.push_back({"ui/reward_undo", count(amount, "undo", "undos")});
        break;
      case RewardKind::ADD5:
        lines.push_back({"ui/reward_add5", count(amount, "+5 cards", "+5 cards")});
        break;
      // A kind without a text here is left out, so there can be fewer lines than rewards.
      default:
        break;
    }
  }
  // All packs share one line, pictured by the first one's level plus one: four packs of level 4
  // use "Reward/kabao5". This suits grants whose packs have a single level, as those of grantFor()
  // do.
  if (!grant.packLevels.empty()) {
    const auto packs = static_cast<int32_t>(grant.packLevels.size());
    lines.push_back({"Reward/kabao" + std::to_string(grant.packLevels.front() + 1),
                     count(packs, "sticker pack", "sticker packs")});
  }
  if (grant.removeAds) lines.push_back({"store/no_ads", "No more ads"});
  if (grant.goldPass) lines.push_back({"store/gold_pass", "Gold pass"});
  return lines;
}

void PurchaseSheet::awake() {
  engine::Node* root = node();
  root->setTakesTaps(true);
  // The component goes with its node, so these handlers test the node reference before they touch
  // `this`.
  root->onClick = [self = engine::NodeRef(root), this](const engine::PointerEvent&) {
    if (self) Cancel();
  };
  const auto bind = [root, this](const char* path, void (PurchaseSheet::*handler)()) {
    if (auto* button = root->find<engine::Button>(path))
      button->addClickListener([self = engine::NodeRef(root), this, handler] {
        if (self) (this->*handler)();
      });
  };
  bind("bg/buyBtn", &PurchaseSheet::Buy);
  bind("bg/cancelBtn", &PurchaseSheet::Cancel);
  engine::Input& input = engine::App::current().input();
  // A second press finds processing_ set in Buy() and does nothing.
  for (int key : {SDLK_RETURN, SDLK_KP_ENTER})
    input.onKey(key, root, [self = engine::NodeRef(root), this] {
      if (self) Buy();
    });
  input.onKey(SDLK_ESCAPE, root, [self = engine::NodeRef(root), this] {
    if (self) Cancel();
  });
}

void PurchaseSheet::show(const Product& product, const std::string& icon, const PurchaseGrant& grant, float latency,
                         std::function<void()> onPaid, std::function<void()> onCancelled) {
  // Stored before any node is looked up, so the early returns below still leave a sheet that can
  // answer.
  latency_ = latency;
  onPaid_ = std::move(onPaid);
  onCancelled_ = std::move(onCancelled);
  engine::Node* root = node();
  setText(root, "bg/title", product.title);
  setText(root, "bg/price", product.priceLabel);
  if (auto* picture = root->find<engine::Image>("bg/icon")) {
    picture->setActive(!icon.empty());
    if (!icon.empty()) picture->setSprite(icon);
  }
  engine::Node* items = root->find("bg/items");
  if (!items) return;
  const std::vector<Line> lines = describe(grant);
  const bool twoColumns = static_cast<int>(lines.size()) > MAX_SINGLE_COLUMN;
  // Rounded up: five lines in two columns need (5 + 1) / 2 = 3 rows.
  const int rows = twoColumns ? static_cast<int>(lines.size() + 1) / 2 : static_cast<int>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::unique_ptr<engine::Node> item = engine::Resources::global().instantiate(ITEM_TEMPLATE);
    if (!item) return;
    const int row = twoColumns ? static_cast<int>(i) / 2 : static_cast<int>(i);
    // Lines fill a row from left to right before the next begins: index 2 stands left in row 1,
    // index 3 right.
    const float x = twoColumns ? (i % 2 == 0 ? -COLUMN_X : COLUMN_X) : 0;
    // Centres the rows around 0, the first with the largest y: three rows stand at 58, 0 and -58,
    // two at 29 and -29.
    item->setPosition(x, ITEM_HEIGHT * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)));
    if (auto* picture = item->find<engine::Image>("icon")) picture->setSprite(lines[i].sprite);
    setText(item.get(), "Text", lines[i].text);
    items->addChild(std::move(item));
  }
}

// Checked every frame, but the node is moved only when it has a parent and is not its last child.
void PurchaseSheet::update(float) {
  // Above every popup, also one that opened after it.
  if (engine::Node* parent = node()->parent();
      parent && parent->childCount() > 0 && parent->child(parent->childCount() - 1) != node())
    node()->setAsLastSibling();
}

void PurchaseSheet::Buy() {
  if (processing_ || answered_) return;
  playCue("button");
  processing_ = true;
  engine::Node* root = node();
  for (const char* button : {"bg/buyBtn", "bg/cancelBtn"})
    if (engine::Node* part = root->find(button)) part->setActive(false);
  if (engine::Node* waiting = root->find("bg/processing")) waiting->setActive(true);
  // The timer is bound to the sheet's node. If the node goes during the wait, onPaid_ does not run
  // and onDestroy() reports a cancel.
  engine::Scheduler::global().after(root, latency_, [this] { answer(onPaid_); });
}

void PurchaseSheet::Cancel() {
  // Refused once Buy() has begun, so Escape or a tap cannot call off a payment under way.
  if (processing_ || answered_) return;
  playCue("button");
  answer(onCancelled_);
}

void PurchaseSheet::answer(std::function<void()>& chosen) {
  // Set before destroy(), or onDestroy() would take the sheet for one that went unanswered.
  answered_ = true;
  // `chosen` refers to one of the two members cleared below, and this component may be gone once
  // its node is destroyed. The callback is therefore moved to a local and run last.
  std::function<void()> run = std::move(chosen);
  onPaid_ = nullptr;
  onCancelled_ = nullptr;
  node()->destroy();
  if (run) run();
}

void PurchaseSheet::onDestroy() {
  if (answered_) return;
  answered_ = true;
  // The member is emptied before the call, so the callback cannot be reached again through it.
  if (auto cancelled = std::exchange(onCancelled_, nullptr)) cancelled();
}
