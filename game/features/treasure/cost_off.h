#pragma once
// The discounted-start countdown on the home start button's "costOffNode"
// (the home screen writes its prices): the window's time left, "18:20" or
// "1:10:00" from an hour on, each second; when the window is over the start
// button shows the full price again and the countdown stops until the node
// shows again.
#include "engine/node.h"
#include "engine/scheduler.h"

class CostOff : public engine::Component {
 public:
  static constexpr const char* TIME_TEMPLATE = "Home/costOffTime";

  engine::NodeRef timeText;
  bool isStop = false;

  // Puts the countdown on the start button's discount display (once).
  static CostOff* attachTo(engine::Node* startButton);

  void start() override;
  void onEnable() override;
  // Counts again from the window as it is now (a purchase just lengthened it).
  void restart();
  void tick();
};
