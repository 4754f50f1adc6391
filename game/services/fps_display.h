#pragma once
// A frame-time label for any screen: smooths the frame time (10 % a frame)
// and shows "16.7 ms (60 fps)". Put it on a Text node, or on a node with a
// child "Text".
#include <string>

#include "engine/node.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
 public:
  engine::NodeRef mFPSText;
  float mDeltaTime = 0;  // smoothed frame time, seconds
  float mFPS = 0;

  void start() override;
  void update(float dt) override;
  // The label for a smoothed frame time and rate: "{0:0.0} ms ({1:0.} fps)".
  static std::string label(float deltaTime, float fps);
};
