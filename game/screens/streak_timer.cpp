/*
 * Counts down a win-streak period from its stored start stamp. show checks the stamp, draws the
 * first label and starts a one-second timer; each tick works out the time left from the clock
 * again, so late ticks add no drift. endStreak clears and saves the period, with -1 in
 * winStreakTime meaning that none is running.
 */
#include "game/screens/streak_timer.h"

#include <cstdio>

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/time_manger.h"

namespace {

constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;
constexpr int64_t MINUTE = 60;

std::string twoParts(int64_t first, const char* firstUnit, int64_t second, const char* secondUnit) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld%s %02lld%s", static_cast<long long>(first), firstUnit,
                static_cast<long long>(second), secondUnit);
  return text;
}

}  // namespace

void StreakTimer::awake() {
  timeTxt = node()->find("time/Text");
  if (auto* button = dynamic_cast<engine::Button*>(node()))
    button->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnClick();
    });
}

// The comparisons are strict, so a limit itself falls to the smaller units: 90000 gives "01d 01h",
// 86400 gives "24h 00m", and 3600 gives "60m 00s".
std::string StreakTimer::format(int64_t left) {
  if (left > DAY) return twoParts(left / DAY, "d", left % DAY / HOUR, "h");
  if (left > HOUR) return twoParts(left / HOUR, "h", left % HOUR / MINUTE, "m");
  const int64_t shown = left < 0 ? 0 : left;
  return twoParts(shown / MINUTE, "m", shown % MINUTE, "s");
}

void StreakTimer::show() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.winStreakTime == -1) {
    info.winCount = -1;
    node()->setActive(false);
    return;
  }
  const int64_t elapsed = TimeManger::nowStamp() - info.winStreakTime;
  // A negative elapsed time means the stamp lies in the future. With 259200 seconds to run, 259199
  // elapsed still leaves one second.
  if (elapsed < 0 || elapsed >= COUNT_TIME) {
    endStreak();
    return;
  }
  totalTime = static_cast<int32_t>(COUNT_TIME - elapsed);
  node()->setActive(true);
  if (engine::Node* bubble = node()->find("time")) bubble->setActive(true);
  // show may be called again while a timer runs; cancelling it first keeps a single timer ticking.
  stopTicking();
  Timer();
  if (info.winStreakTime == -1) return;  // it ended on the first tick
  timer_ = engine::Scheduler::global().every(node(), 1.0f, [this] { Timer(); });
}

void StreakTimer::Timer() {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  const int64_t left = COUNT_TIME + info.winStreakTime - TimeManger::nowStamp();
  totalTime = static_cast<int32_t>(left);
  if (left <= 0) {
    endStreak();
    return;
  }
  if (auto* label = timeTxt.as<engine::Text>()) label->setText(format(left));
}

void StreakTimer::endStreak() {
  stopTicking();
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.winStreakTime = -1;
  info.winCount = -1;
  TimeManger::SetTimeInfo();
  node()->setActive(false);
}

// Id 0 stands for no timer, which running() relies on, so repeated calls do no harm.
void StreakTimer::stopTicking() {
  if (timer_ != 0) engine::Scheduler::global().cancel(timer_);
  timer_ = 0;
}

void StreakTimer::OnClick() {
  playCue("button");
  Utils::instantiateOnCanvas(POPUP);
}
