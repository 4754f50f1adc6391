/*
 * Shows the discount window's time left on the start button, once a second while the node is
 * visible. At zero isStop silences the ticks until restart() or a new enabling of the node clears
 * it.
 */
#include "game/features/treasure/cost_off.h"

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/state/time_manger.h"

CostOff* CostOff::attachTo(engine::Node* startButton) {
  engine::Node* display = startButton ? startButton->find("costOffNode") : nullptr;
  if (!display) return nullptr;
  // A repeated call gets the countdown already there, so no second timer or text is added.
  if (auto* existing = display->getComponent<CostOff>()) return existing;
  auto* countdown = display->addComponent<CostOff>();
  if (std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(TIME_TEMPLATE))
    countdown->timeText = display->addChild(std::move(made))->find("Text");
  return countdown;
}

void CostOff::start() {
  isStop = false;
  tick();
  engine::Scheduler::global().every(node(), 1.0f, [this] {
    if (node()->activeInHierarchy()) tick();
  });
}

void CostOff::onEnable() { restart(); }

void CostOff::restart() {
  isStop = false;
  tick();
}

void CostOff::tick() {
  if (isStop) return;
  const int32_t left = TimeManger::GetCostOffTime();
  if (auto* text = timeText.as<engine::Text>()) text->setText(Utils::FormatCountdown(left));
  if (left > 0) return;
  // Set before the refresh: the scheduled ticks go on, and without it each would refresh the home
  // screen again.
  isStop = true;
  if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
}
