#pragma once
// Takes taps and does nothing with them, so they never reach what lies behind
// (a popup's body over the backdrop that closes it).
#include "engine/node.h"

class SwallowTouch : public engine::Component {
 public:
  void start() override;
};
