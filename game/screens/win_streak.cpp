/*
 * Shows a run of wins as a bar with step markers and a column of milestone rewards. start() binds
 * the template's nodes, then InitUi() draws the steps already reached; if a move was asked for,
 * the newest step is held back and MoveNext() plays it after a delay. Both ways end in reveal(),
 * so a step gets the same final look with or without animation. Both buttons lead to close(),
 * which hands control back through the stored callback.
 */
#include "game/screens/win_streak.h"

#include <algorithm>

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/state/time_manger.h"

namespace {

constexpr const char* GLOW = "Particals/glow1";
constexpr float FILL_DELAY = 1.0f;
constexpr float FILL_TIME = 0.5f;
constexpr float COLUMN_TIME = 0.5f;
constexpr int32_t STEP_AFTER_LAST = 8;

engine::Node* column(engine::Node* root) { return root->find("bg/list/column"); }

}  // namespace

std::optional<int32_t> WinStreak::milestoneOf(int32_t step) {
  switch (step) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 6:
      return 2;
    case 7:
      return 3;
    default:
      return std::nullopt;
  }
}

// A negative count passes through unchanged; otherwise 0 gives 1, 7 gives 8, and 8 stays 8.
int32_t WinStreak::stepAfterWin(int32_t count) { return count < 0 ? count : std::min(count + 1, STEP_AFTER_LAST); }

void WinStreak::findParts() {
  engine::Node* root = node();
  // The template counts from 1 and the arrays from 0, so dots[0] holds dot1.
  for (int32_t s = 0; s < STEPS; ++s) dots[static_cast<size_t>(s)] = root->find("bg/bar/dot" + std::to_string(s + 1));
  for (int32_t m = 0; m < MILESTONES; ++m)
    rewards[static_cast<size_t>(m)] = root->find("bg/list/column/reward" + std::to_string(m + 1));
  barImage = root->find("bg/bar/fill");
  for (const char* button : {"bg/goBtn", "bg/closeBtn"}) {
    auto* press = root->find<engine::Button>(button);
    if (!press) continue;
    const bool go = std::string(button) == "bg/goBtn";
    press->addClickListener([self = engine::NodeRef(root), this, go] {
      if (!self) return;
      if (go)
        GoClick();
      else
        CloseClick();
    });
  }
}

void WinStreak::start() {
  findParts();
  engine::Node* root = node();
  if (ScreenAdapt::isNarrow()) {
    // The backdrop shrinks with the rest, so it grows to cover the screen still.
    root->setScale(ScreenAdapt::factor());
    // Dividing by the factor cancels the scale: at 0.8 the size becomes 1.25 times as large, and
    // 1.25 x 0.8 is the full extent again.
    root->setSize(root->size() / ScreenAdapt::factor());
  }
  Utils::popScale(root->find("bg"), 0);
  InitUi();
}

void WinStreak::InitUi() {
  const int32_t count = TimeManger::GetTimeInfo().winCount;
  // A streak that has only just begun has no step to add yet.
  const bool move = isMove && count >= 1;
  // The cap comes before the held-back step: a count of 3 with a move shows 2 and leaves step 3 to
  // MoveNext(), while a count of 8 without one shows all 7. A negative count shows 0.
  winCount = std::max(0, std::min(count, STEPS) - (move ? 1 : 0));
  if (auto* bar = barImage.as<engine::Image>()) bar->setFillAmount(static_cast<float>(winCount) / STEPS);
  // Ascending order matters: each milestone places the column anew, so the last one reached
  // decides where it rests.
  for (int32_t s = 1; s <= winCount; ++s) reveal(s, false);
  if (move) MoveNext();
}

// Call it before start(): InitUi() reads isMove there, and a later call would only store the
// callback.
void WinStreak::SetMove(std::function<void()> callback) {
  callBack = std::move(callback);
  isMove = true;
}

void WinStreak::MoveNext() {
  winCount += 1;
  const int32_t step = winCount;
  engine::Scheduler::global().after(node(), FILL_DELAY, [this, step] {
    auto* bar = barImage.as<engine::Image>();
    if (!bar) {
      reveal(step, true);
      return;
    }
    // For step 3 the bar runs from 2/7 to 3/7, and the marker appears only once the fill has
    // arrived.
    engine::tween::fillTo(bar, static_cast<float>(step) / STEPS, FILL_TIME).onComplete([this, step] {
      reveal(step, true);
    });
  });
}

void WinStreak::reveal(int32_t step, bool animated) {
  engine::Node* marker = step >= 1 && step <= STEPS ? dots[static_cast<size_t>(step - 1)].get() : nullptr;
  if (!marker) return;
  if (animated) {
    Utils::createEffect(GLOW, node(), node()->toLocal(marker->worldPosition()));
    playCue("streaks1");
  }
  marker->setActive(true);
  const std::optional<int32_t> milestone = milestoneOf(step);
  if (!milestone) return;
  const int32_t m = *milestone;
  if (auto* look = dynamic_cast<engine::Image*>(marker)) {
    look->setSprite(itemSps[static_cast<size_t>(m)]);
    look->setColor(engine::Color::white());  // the template greys a milestone not reached yet
  }
  engine::Node* list = column(node());
  // Step 6 is milestone 2, which puts the column at y = -320.
  const engine::Vec2 place{0, -COLUMN_STEP * static_cast<float>(m)};
  if (!animated || !list) {
    if (list) list->setPosition(place);
    markReached(m);
    return;
  }
  engine::tween::moveTo(list, place, COLUMN_TIME).onComplete([this, m] {
    if (engine::Node* reward = rewards[static_cast<size_t>(m)].get())
      Utils::createEffect(GLOW, node(), node()->toLocal(reward->worldPosition()));
    markReached(m);
  });
}

void WinStreak::markReached(int32_t milestone) {
  engine::Node* reward = rewards[static_cast<size_t>(milestone)].get();
  if (!reward) return;
  if (engine::Node* done = reward->find("done")) done->setActive(true);
  if (engine::Node* lock = reward->find("lock")) lock->setActive(false);
}

void WinStreak::GoClick() { close(); }

void WinStreak::CloseClick() { close(); }

void WinStreak::close() {
  // Keeps a second press from running the callback again.
  if (closed_) return;
  closed_ = true;
  playCue("button");
  node()->destroy();
  if (auto then = std::move(callBack)) then();
}
