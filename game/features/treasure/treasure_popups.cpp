/*
 * Runs three small popups on one pattern: awake() finds the buttons under "bg" and binds them,
 * start() fits the root to its parent and pops the contents in, and the handlers finish in
 * close(), which destroys the root. Only the help popup holds back: canTouch keeps taps out until
 * its timer has run.
 */
#include "game/features/treasure/treasure_popups.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

namespace {

constexpr size_t POPPED_CHILDREN = 7;

// The handlers capture a raw `this` of a component on `owner`, so the listener tests a NodeRef to
// that node before it calls them.
void bind(engine::Node* owner, const engine::NodeRef& button, std::function<void()> handler) {
  if (auto* tap = button.as<engine::Button>())
    tap->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

// The body's first children pop in one after the other.
void popChildren(engine::Node* body, float step) {
  if (!body) return;
  const float scale = ScreenAdapt::factor();
  // Child i waits i steps: with a step of 0.06 the first starts at 0 s and the seventh at 0.36 s.
  // Further children are not animated.
  for (size_t i = 0; i < body->childCount() && i < POPPED_CHILDREN; ++i)
    Utils::popScale(body->child(i), step * static_cast<float>(i), scale);
}

void fitToCanvas(engine::Node* root) {
  if (engine::Node* parent = root->parent()) root->setSize(parent->size());
}

void close(engine::Node* root) {
  playCue("button");
  root->destroy();
}

}  // namespace

void TreasureLow::awake() {
  goBtn = node()->find("bg/goBtn");
  closeBtn = node()->find("bg/closeBtn");
  bind(node(), goBtn, [this] { OnGoEvent(); });
  bind(node(), closeBtn, [this] { OnCloseEvent(); });
}

void TreasureLow::start() {
  fitToCanvas(node());
  popChildren(node()->find("bg"), 0.06f);
}

void TreasureLow::OnGoEvent() {
  // Raised while this popup still exists; close() comes last because it destroys the node.
  EventManager::Instance().TriggerEvent(EventManager::CLOSE_EVENT);
  close(node());
}

void TreasureLow::OnCloseEvent() { close(node()); }

void TreasureHow::awake() {
  goBtn = node()->find("bg/goBtn");
  bind(node(), goBtn, [this] { OnGoEvent(); });
  node()->setTakesTaps(true);
  node()->onClick = [this](const engine::PointerEvent&) { OnGoEvent(); };
}

void TreasureHow::start() {
  fitToCanvas(node());
  popChildren(node()->find("bg"), 0.1f);
  engine::Scheduler::global().after(node(), TAPS_AFTER, [this] { canTouch = true; });
}

void TreasureHow::OnGoEvent() {
  if (!canTouch) return;
  // The button and the whole root both lead here, so clearing the flag lets a tap that reaches
  // both close only once.
  canTouch = false;
  close(node());
}

void CostOffTip::awake() {
  okbtn = node()->find("bg/okbtn");
  bind(node(), okbtn, [this] { OnOkClick(); });
}

void CostOffTip::start() {
  fitToCanvas(node());
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
}

void CostOffTip::OnOkClick() { close(node()); }
