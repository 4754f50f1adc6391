/*
 * Shows one album page over the screen and runs its sticker zoom and its reward box. Listeners are
 * bound in awake, but the page number arrives with show, which fills the stickers, progress and
 * box from PasterManager and the paid marks in TimeInfo. The zoom is a small state machine:
 * curIndex names the sticker taken out of the grid, and isClick blocks taps while it travels back.
 * The box pays through Wallet once per paid mark, and showTaken then turns the bottom row into its
 * finished look.
 */
#include "game/features/album/paster_layer.h"

#include <string>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/album/page_reward.h"
#include "game/features/album/paster_manager.h"
#include "game/features/album/paster_sprites.h"
#include "game/frame/box_reward_popup.h"
#include "game/frame/cue.h"
#include "game/frame/gift_box_small.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

using engine::Node;
namespace tween = engine::tween;

constexpr float ZOOM = 2;
constexpr float ZOOM_TIME = 0.4f;
constexpr float PREVIEW_ABOVE = 120;

// A reward list as the preview bubble's codes (a kind's code is the kind + 1).
RewardList asCodes(const RewardList& rewards) {
  RewardList codes;
  for (const auto& [kind, amount] : rewards) codes.emplace_back(kind + 1, amount);
  return codes;
}

}  // namespace

void PasterLayer::awake() {
  Node* root = node()->find("root");
  if (!root) root = node();
  panel = root->find("panel");
  // A sticker missing from the template still takes its slot, so pasters[i] stays in step with the
  // album's column i.
  for (int i = 0; i < Album::PER_PAGE; ++i) {
    Node* sticker = root->find("grid/paster" + std::to_string(i));
    pasters.emplace_back(sticker);
    if (auto* tap = dynamic_cast<engine::Button*>(sticker))
      tap->addClickListener([self = engine::NodeRef(node()), this, i] {
        if (self) pasterClick(i);
      });
  }
  // Listeners hold a NodeRef beside the raw this and test it first, so a click that arrives after
  // the layer is gone does nothing.
  const engine::NodeRef self(node());
  if (auto* back = panel.as<engine::Button>()) back->addClickListener([self, this] {
      if (self) pasterBack();
    });
  if (auto* box = root->find<engine::Button>("bottom/xiang")) box->addClickListener([self, this] {
      if (self) boxTapped();
    });
  if (auto* close = root->find<engine::Button>("closeBtn")) close->addClickListener([self, this] {
      if (self) closeClick();
    });
}

void PasterLayer::start() {
  if (Node* parent = node()->parent()) node()->setSize(parent->size());
  Node* root = node()->find("root");
  if (!root) return;
  // Wider than 9:16 the page widens; narrower it grows taller and shrinks to fit.
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  // The ratio of the canvas to 720 x 1280: a 960 x 1280 canvas gives 1.33 and a root 960 wide. A
  // 720 x 1600 canvas gives 0.8, so the root becomes 1600 tall and is scaled by 0.8.
  const float s = canvas.x * 1280 / (canvas.y * 720);
  if (s > 1) {
    root->setSize({720 * s, root->size().y});
  } else {
    root->setSize({root->size().x, 1280 / s});
    root->setScale(s);
  }
}

// Before show has run, kind is 0; the first test keeps collected from indexing the row before page
// 1.
bool PasterLayer::complete() const { return kind >= 1 && PasterManager::collected(kind) == Album::PER_PAGE; }

void PasterLayer::show(int32_t page) {
  // A page outside the album leaves the layer as it was, with kind unchanged.
  if (page < 1 || page > Album::PAGES) return;
  kind = page;
  const auto& row = PasterManager::GetPasters()[static_cast<size_t>(page - 1)];
  for (int i = 0; i < Album::PER_PAGE; ++i) {
    const Paster& p = row[static_cast<size_t>(i)];
    auto* sticker = pasters[static_cast<size_t>(i)].as<engine::Image>();
    if (!sticker) continue;
    sticker->setSprite(p.num > 0 ? PasterSprites::front(p) : PasterSprites::frame(p.level));
    if (Node* copies = sticker->find("kuang")) {
      // The copies badge needs at least two copies; a single sticker shows without a number.
      copies->setActive(p.num > 1);
      if (auto* label = copies->find<engine::Text>("Text")) label->setText(std::to_string(p.num));
    }
    // The mark is read before seen removes it, so the sticker is flagged new on this showing and
    // plain on the next.
    const bool fresh = PasterManager::isNew(pasterIndex(p));
    if (Node* mark = sticker->find("new")) mark->setActive(fresh);
    if (fresh) PasterManager::seen(pasterIndex(p));
  }
  Node* root = node()->find("root");
  const int32_t held = PasterManager::collected(page);
  if (auto* label = root->find<engine::Text>("bottom/Text")) label->setText(std::to_string(held) + "/12");
  if (auto* bar = root->find<engine::Image>("bottom/bar")) bar->setFillAmount(static_cast<float>(held) / Album::PER_PAGE);
  if (auto* title = root->find<engine::Image>("title")) title->setSprite(PasterSprites::title(page));
  const RewardList reward = pageReward(page);
  // r0, r1 and r2 follow the order of pageReward: page 2 fills them with its 37500 coins, 3 lives
  // and 2 wild cards.
  for (size_t i = 0; i < reward.size(); ++i)
    if (auto* amount = root->find<engine::Text>("bottom/completreward/r" + std::to_string(i) + "/Text"))
      amount->setText("x" + Utils::FormatMoney(reward[i].second));
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Holding fewer than 12 clears the paid mark, so a page emptied by a new season pays again once
  // it is refilled.
  if (!complete()) {
    info.pasterReward[static_cast<size_t>(page - 1)] = false;
    return;
  }
  if (info.pasterReward[static_cast<size_t>(page - 1)]) {
    showTaken();
    return;
  }
  if (Node* glow = root->find("bottom/guang")) glow->setActive(true);
  if (Node* box = root->find("bottom/xiang")) {
    // The pulse of the unpaid box loops without end; showTaken has to kill it.
    tween::sequence(box)
        .append(tween::scaleTo(box, 1.08f, 0.5f).ease(engine::Ease::InOutSine))
        .append(tween::scaleTo(box, 1.0f, 0.5f).ease(engine::Ease::InOutSine))
        .loops(-1);
  }
}

// Reached from show for a page paid earlier, and from openBox half a second after paying. The
// tween is killed before the scale is set to 1, since a running pulse would overwrite it.
void PasterLayer::showTaken() {
  Node* root = node()->find("root");
  if (Node* box = root->find("bottom/xiang")) {
    tween::killTweensOf(box);
    box->setScale(1);
    if (auto* picture = dynamic_cast<engine::Image*>(box)) picture->setSprite(BOX_OPEN);
    if (auto* button = dynamic_cast<engine::Button*>(box)) button->setInteractable(false);
  }
  if (Node* done = root->find("bottom/completed")) done->setActive(true);
  for (const char* part : {"bottom/bar", "bottom/barbg", "bottom/Text", "bottom/completreward", "bottom/guang"})
    if (Node* hidden = root->find(part)) hidden->setActive(false);
}

void PasterLayer::boxTapped() {
  if (complete()) {
    openBox();
    return;
  }
  // An incomplete page shows what its box holds.
  Node* box = node()->find("root/bottom/xiang");
  if (!box) return;
  GiftBoxSmall::open(asCodes(pageReward(kind)), box->worldPosition() + engine::Vec2{0, PREVIEW_ABOVE});
}

// Both guards matter: the page must be complete and not yet marked paid. A second tap therefore
// stops here, even before showTaken has disabled the box for good.
void PasterLayer::openBox() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (!complete() || info.pasterReward[static_cast<size_t>(kind - 1)]) return;
  CloudServices::AnalyticsEvent("Paster_box_" + std::to_string(kind), "level", DataManager::GetGameData().curlevel);
  playCue("button");
  if (auto* box = node()->find<engine::Button>("root/bottom/xiang")) box->setInteractable(false);
  // The box is paid and the page marked paid before the chest shows it, so it can never pay twice.
  const RewardList reward = pageReward(kind);
  Wallet::creditAll(reward, WalletSource::Reward);
  info.pasterReward[static_cast<size_t>(kind - 1)] = true;
  TimeManger::SetTimeInfo();
  BoxRewardPopup::show(reward);
  engine::Scheduler::global().after(node(), 0.5f, [this] { showTaken(); });
}

// One sticker can be out of the grid at a time, so a tap is ignored while curIndex is set or a
// zoom-out runs. Stickers not held do not zoom.
void PasterLayer::pasterClick(int index) {
  if (isClick || curIndex >= 0) return;
  const Paster& p = PasterManager::GetPasters()[static_cast<size_t>(kind - 1)][static_cast<size_t>(index)];
  if (p.num <= 0) return;
  Node* sticker = pasters[static_cast<size_t>(index)].get();
  Node* root = node()->find("root");
  if (!sticker || !root) return;
  playCue("button");
  curIndex = index;
  // The place within the grid is kept before the parent changes; pasterBack moves the sticker back
  // to it.
  curPos = sticker->position();
  if (panel) {
    panel->setActive(true);
    panel->setAsLastSibling();
  }
  if (Node* copies = sticker->find("kuang")) copies->setActive(false);
  // Above the zoom backdrop while it is zoomed.
  const engine::Vec2 at = sticker->worldPosition();
  // Under a new parent the same local position would mean another place on screen. Restoring the
  // world position makes the zoom start where the sticker was seen.
  sticker->setParent(root);
  sticker->setWorldPosition(at);
  sticker->setAsLastSibling();
  tween::moveTo(sticker, {0, 0}, ZOOM_TIME);
  tween::scaleTo(sticker, ZOOM, ZOOM_TIME);
  if (auto* button = dynamic_cast<engine::Button*>(sticker)) button->setInteractable(false);
}

// Reverses pasterClick: back under the grid at the same world position, then to curPos at scale 1.
// isClick stays set for the 0.4 seconds of the move, so neither another zoom nor a second return
// can start.
void PasterLayer::pasterBack() {
  if (isClick || curIndex < 0) return;
  Node* sticker = pasters[static_cast<size_t>(curIndex)].get();
  Node* grid = node()->find("root/grid");
  if (!sticker || !grid) return;
  isClick = true;
  playCue("button");
  if (panel) panel->setActive(false);
  const engine::Vec2 at = sticker->worldPosition();
  sticker->setParent(grid);
  sticker->setWorldPosition(at);
  // The sibling index equals the sticker's index, which restores the grid's child order after the
  // trip to root.
  sticker->setSiblingIndex(curIndex);
  tween::moveTo(sticker, curPos, ZOOM_TIME);
  // curIndex is cleared last because the callback still needs it to find the sticker's copies. The
  // button and the badge that pasterClick switched off come back here.
  tween::scaleTo(sticker, 1, ZOOM_TIME).onComplete([this, sticker] {
    isClick = false;
    const Paster& p = PasterManager::GetPasters()[static_cast<size_t>(kind - 1)][static_cast<size_t>(curIndex)];
    if (auto* button = dynamic_cast<engine::Button*>(sticker)) button->setInteractable(true);
    if (Node* copies = sticker->find("kuang")) copies->setActive(p.num > 1);
    curIndex = -1;
  });
}

void PasterLayer::closeClick() {
  playCue("button");
  node()->destroy();
}
