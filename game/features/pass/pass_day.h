#pragma once
// The month's countdown on the pass popup: the days left after today, and on
// the month's last day the time to midnight, ticking each second until it
// runs out and hides itself.
#include <cstdint>

#include "engine/node.h"
#include "engine/scheduler.h"

class PassDay : public engine::Component {
 public:
  void start() override;

 private:
  void tick();
  int64_t midnight_ = 0;  // the second stamp the last day ends at
  engine::TimerId timer_ = 0;
};
