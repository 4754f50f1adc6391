/*
 * Writes into the text node it sits on; start chooses once between a fixed day count and the
 * ticking countdown.
 */
#include "game/features/pass/pass_day.h"

#include "engine/widgets.h"
#include "game/features/pass/pass_rules.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

void PassDay::start() {
  auto* text = dynamic_cast<engine::Text*>(node());
  if (!text) return;
  if (PassRules::daysLeftInMonth(ConstValue::netDateTime) > 0) {
    text->setText(PassRules::daysText(ConstValue::netDateTime));
    return;
  }
  // Midnight is kept as an absolute stamp and compared with the clock on each tick, so late ticks
  // cannot make the countdown drift.
  midnight_ = TimeManger::nowStamp() + TimeManger::secondsToMidnight();
  tick();
  timer_ = engine::Scheduler::global().every(node(), 1.0f, [this] { tick(); });
}

void PassDay::tick() {
  const int64_t left = midnight_ - TimeManger::nowStamp();
  if (left <= 0) {
    engine::Scheduler::global().cancel(timer_);
    node()->setActive(false);
    return;
  }
  if (auto* text = dynamic_cast<engine::Text*>(node())) text->setText(PassRules::lastDayText(static_cast<int32_t>(left)));
}
