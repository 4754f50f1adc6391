#pragma once
// The countdown on the team page's request button: while the four hours
// after the player's last lives request run it shows the time left and the
// waiting face; then the button shows whether a request can go out (and the
// home screen's team tab gets its dot) or the lives are full.
#include <array>
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

class LivesTimeMgr : public engine::Component {
 public:
  // The button's faces: [0] a request can go out, [1] waiting, [2] lives full.
  static constexpr std::array<const char*, 3> sprites = {"team/request_ask", "team/request_wait",
                                                         "team/request_full"};

  engine::NodeRef m_timeText;
  engine::NodeRef requestBtn;
  int32_t second = 0;  // left to wait

  void awake() override;
  // From level 20 the countdown starts with the button.
  void start() override;
  void Init();
  // "3h 59m" above an hour, "60:00" to "00:01" within it.
  static std::string format(int32_t second);

 private:
  void tick();
  // The wait is over: the face for the lives the player has.
  void ended();
  void showTime(bool shown);

  engine::TimerId tick_ = 0;
};
