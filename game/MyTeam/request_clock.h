#pragma once
// The clock the team client times its requests by: the machine's steady
// clock, not game time, since a headless run's game time outpaces real time
// and a player's slow frames must not stretch a wait. Tests step their own.
#include <chrono>
#include <functional>

class TeamRequestClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  static Time now();
  // Times requests by `source` for this session (null: the steady clock again).
  static void set(std::function<Time()> source);
};
