#pragma once
// The countdown on the home screen's win-streak button. A streak period lasts
// COUNT_TIME seconds (three days) from TimeInfo.winStreakTime; the label ticks
// once a second while the home screen is shown, and when the period runs out
// the streak ends and the button hides. Each home screen restarts the
// countdown from the stored stamp, so the button always shows the true time
// left. A tap opens the streak popup.
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

class StreakTimer : public engine::Component {
 public:
  static constexpr const char* POPUP = "Prefabs/winstreak";

  engine::NodeRef timeTxt;
  int32_t totalTime = 3600;  // seconds left
  int32_t COUNT_TIME = 259200;

  void awake() override;
  // Starts the countdown of the stored period, or ends a period that is over
  // (or that lies ahead of a clock set back).
  void show();
  // One tick: the label, or the end of the streak at 0.
  void Timer();
  void OnClick();
  // "01d 01h" above a day, "01h 01m" above an hour, else "02m 05s".
  static std::string format(int64_t secondsLeft);
  bool running() const { return timer_ != 0; }

 private:
  // The streak is over: no period, no streak, no button.
  void endStreak();
  void stopTicking();
  engine::TimerId timer_ = 0;
};
