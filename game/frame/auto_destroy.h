#pragma once
// Destroys its node `time` seconds after it starts (effects, banners); a time
// of 0 or less keeps it.
#include "engine/node.h"

class AutoDestroy : public engine::Component {
 public:
  float time = -1;
  void start() override;
};
