#pragma once
// Press feedback: shrinks to `scale` times the resting size in 0.1 s and
// grows back on release, only while interactable. On an engine Button this
// is the button's own press animation, set to `scale`; on any other node
// that takes taps it is the same animation, run here.
#include "engine/core/math.h"
#include "engine/node.h"
#include "engine/widgets.h"

class ButtonTran : public engine::Component {
 public:
  engine::Vec2 localScale{1, 1};  // the resting scale, remembered at the press
  float scale = 0.92f;
  void start() override;

 private:
  void press();
  void release();
  engine::PressAnimation animation_;
};
