/*
 * Works out the recycling once in start(), pays it in RecycleClick() and then replays the result
 * as a count-up. The payout uses only the recycling_ snapshot; totalNum, starNum and lifeNum are
 * display counters that step() moves stars and lives between. Each step shifts stars from totalNum
 * to starNum and turns full bars into lives. When totalNum reaches zero the timer stops, the album
 * is told to redraw and the reward popup follows if a life was made.
 */
#include "game/features/album/recovery_layer.h"

#include <algorithm>
#include <string>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/album/paster_manager.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/reward_popup.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

namespace {

using engine::Node;

constexpr float STEP = 0.02f;
// However many duplicates, the count-up takes at most this many steps (five seconds).
constexpr int32_t MOST_STEPS = 250;

void setText(const engine::NodeRef& label, const std::string& text) {
  if (auto* shown = label.as<engine::Text>()) shown->setText(text);
}

}  // namespace

void RecoveryLayer::awake() {
  Node* bg = node()->find("bg");
  if (!bg) return;
  barText = bg->find("barText");
  barImage = bg->find("bar");
  totalText = bg->find("totalText");
  recoveryBtn = bg->find("recoveryBtn");
  freeNode = bg->find("free");
  freeText = bg->find("freeText");
  // The listeners hold a reference to the node and test it first, because they also capture this,
  // which must not be used once the node is gone.
  const engine::NodeRef self(node());
  if (auto* recycle = recoveryBtn.as<engine::Button>()) recycle->addClickListener([self, this] {
      if (self) RecycleClick();
    });
  if (auto* close = bg->find<engine::Button>("closeBtn")) close->addClickListener([self, this] {
      if (self) closeClick();
    });
}

void RecoveryLayer::start() {
  if (Node* parent = node()->parent()) node()->setSize(parent->size());
  Node* bg = node()->find("bg");
  Utils::popScale(bg, 0, ScreenAdapt::factor());
  Utils::popScale(recoveryBtn.get(), 0.2f);
  // This snapshot is what RecycleClick() later applies, so the stars and lives shown are the ones
  // paid.
  recycling_ = Recycling::of(PasterManager::GetPasters(), TimeManger::GetTimeInfo().recoveryStar);
  for (int32_t level = 1; level <= Album::RARITIES; ++level) {
    const int32_t copies = recycling_.lvNums[static_cast<size_t>(level - 1)];
    if (Node* badge = bg ? bg->find("addbtn" + std::to_string(level)) : nullptr) {
      badge->setActive(copies > 0);
      if (auto* label = badge->find<engine::Text>("Text")) label->setText(std::to_string(copies));
    }
  }
  totalNum = recycling_.totalNum;
  // The bar starts at the stars kept from earlier recycling, so 35 stored stars need only 5 more
  // for the first life.
  starNum = recycling_.starsBefore;
  setText(totalText, "+" + std::to_string(totalNum));
  showBar();
  if (freeNode) freeNode->setActive(false);
  if (auto* recycle = recoveryBtn.as<engine::Button>()) {
    recycle->setInteractable(totalNum > 0);
    if (totalNum == 0) recycle->setColor(engine::Color::hex("#B8B8B8"));
  }
}

void RecoveryLayer::showBar() {
  setText(barText, std::to_string(starNum) + "/" + std::to_string(RecordRanges::STARS_PER_LIFE));
  if (auto* bar = barImage.as<engine::Image>())
    bar->setFillAmount(static_cast<float>(starNum) / RecordRanges::STARS_PER_LIFE);
}

void RecoveryLayer::RecycleClick() {
  // A running count-up has a nonzero steps_. That is set only after the 0.1 s delay below, so the
  // button is also disabled at once to stop a second payout.
  if (totalNum <= 0 || steps_ != 0) return;
  playCue("button");
  if (auto* recycle = recoveryBtn.as<engine::Button>()) recycle->setInteractable(false);
  for (int32_t level = 1; level <= Album::RARITIES; ++level)
    if (Node* badge = node()->find("bg/addbtn" + std::to_string(level))) badge->setActive(false);
  if (Node* blocker = node()->find("Panel")) blocker->setActive(true);
  // Paid before the count-up: a game closed while it runs keeps the lives.
  recycling_.apply();
  // Rounds up so the count-up stays within MOST_STEPS: 200 stars move one at a time in 200 steps,
  // 600 give (600 + 249) / 250 = 3 a step and also take 200 steps.
  perStep_ = std::max<int32_t>(1, (totalNum + MOST_STEPS - 1) / MOST_STEPS);
  engine::Scheduler::global().after(node(), 0.1f, [this] {
    // The first step runs at once, and the repeating timer starts only if stars remain. A total
    // that fits in one step therefore finishes without leaving a timer behind.
    step();
    if (totalNum > 0) steps_ = engine::Scheduler::global().every(node(), STEP, [this] { step(); });
  });
}

void RecoveryLayer::step() {
  if (totalNum <= 0) return;
  // The last step takes only what is left, so totalNum ends at exactly zero and the bar ends at
  // the leftover stars.
  const int32_t n = std::min(perStep_, totalNum);
  totalNum -= n;
  starNum += n;
  setText(totalText, "+" + std::to_string(totalNum));
  // A loop rather than a single test, since a large step can fill the bar more than once: 39 stars
  // plus a step of 45 make 84, which is two lives and 4 stars left.
  while (starNum >= RecordRanges::STARS_PER_LIFE) {
    starNum -= RecordRanges::STARS_PER_LIFE;
    lifeNum += 1;
    if (Node* heart = freeNode.get()) {
      heart->setActive(true);
      engine::tween::punchScale(heart, {0.3f, 0.3f}, 0.5f, 5, 1);
    }
    setText(freeText, "+" + std::to_string(lifeNum));
  }
  showBar();
  if (totalNum > 0) return;
  engine::Scheduler::global().cancel(steps_);
  GameEvents::publish(events::AlbumChanged{});
  if (Node* blocker = node()->find("Panel")) blocker->setActive(false);
  // Without a new life the popup stays open, showing the filled bar, until the player closes it.
  if (lifeNum <= 0) return;
  engine::Scheduler::global().after(node(), 0.5f, [this] {
    // Copied to a local first, because lifeNum belongs to this component and must not be read
    // after its node is destroyed.
    const int32_t lives = lifeNum;
    node()->destroy();
    RewardPopup::show({{RewardKind::LIFE, lives}});
  });
}

void RecoveryLayer::closeClick() {
  // The count-up shows a payout already made; it may not be cut short by a close.
  if (totalNum > 0 && steps_ != 0) return;
  playCue("button");
  node()->destroy();
}
