/*
 * Shows a reward box from opening to closing. Awake finds the parts, ShowReward fills the
 * pictures, and start schedules OpenBox, which plays the opening and pops the button. A click
 * shrinks everything away, then runs the callback and removes the popup. Nothing here changes a
 * balance.
 */
#include "game/screens/box_reward.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

namespace {

constexpr float BUTTON_DELAY = 0.8f;
constexpr float CLOSE_AFTER = 1.0f;

}  // namespace

void BoxReward::awake() {
  engine::Node* root = node()->find("root");
  // Templates without a "root" child hold their parts directly under the popup node.
  if (!root) root = node();
  title = root->find("title");
  okBtn = root->find("okBtn");
  box = root->find("box");
  rewards.find(root, "rewards/reward", pictureCount());
  if (auto* ok = okBtn.as<engine::Button>()) {
    ok->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) closeClick();
    });
    // Hidden so the box cannot be closed before OpenBox pops the button.
    ok->setActive(false);
  }
}

bool BoxReward::credits(int32_t kind) {
  return kind == RewardKind::COIN || kind == RewardKind::LIFE || kind == RewardKind::WILD;
}

bool WelcomeBack::credits(int32_t kind) { return kind == RewardKind::COIN || kind == RewardKind::LIFE; }

void BoxReward::ShowReward(const RewardList& list) {
  rewardDicts = list;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto [kind, amount] = list[i];
    // Entries beyond the available pictures are skipped, so they are not shown.
    if (auto* picture = i < rewards.nodes.size() ? rewards.nodes[i].as<engine::Image>() : nullptr) {
      picture->setSprite(Rewards::kindSprite(kind));
      if (auto* num = picture->find<engine::Text>("num")) num->setText("x" + std::to_string(amount));
    }
  }
  // The wallet saved the box before the chest shows it.
  DebugMgr::Log(node()->name() + ": credited");
}

void BoxReward::setCallBack(std::function<void()> callback) { cb = std::move(callback); }

void BoxReward::start() {
  ChestPopup::enter(node());
  engine::Scheduler::global().after(node(), OPEN_DELAY, [this] { OpenBox(); });
}

void BoxReward::OpenBox() {
  playCue("box_open");
  if (okBtn) Utils::popScale(okBtn.get(), BUTTON_DELAY);
  ChestPopup::refreshHome();
  ChestPopup::play(box.get(), "openBox01");
  rewards.jumpOut(node());
}

void BoxReward::closeClick() {
  if (closesOnce() && isClaim) return;
  isClaim = true;
  playCue("button");
  // Pictures leave one after another, at 0.2 s, 0.3 s, 0.4 s and so on; CLOSE_AFTER must outlast
  // the last one.
  for (size_t i = 0; i < rewards.nodes.size(); ++i)
    Utils::hideScale(rewards.nodes[i].get(), 0.2f + 0.1f * static_cast<float>(i));
  Utils::hideScale(box.get(), 0.4f);
  Utils::hideScale(title.get(), 0.1f);
  Utils::hideScale(okBtn.get(), 0);
  engine::Scheduler::global().after(node(), CLOSE_AFTER, [this] {
    // The callback is moved into a local and run first, while the popup's node still exists.
    if (auto then = std::move(cb)) then();
    node()->destroy();
  });
}
