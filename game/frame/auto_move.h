#pragma once
// A sliding banner: waits, slides `obj_bg` to the height y_show, waits again,
// slides it to y_hide, then destroys its node 0.2 s after the slide ends.
#include <string>

#include "engine/node.h"

class AutoMove : public engine::Component {
 public:
  engine::NodeRef obj_bg;
  std::string obj_bgPath = "bg";  // found under the node when obj_bg is not set
  float time_wait1 = 0;
  float time_wait2 = 0;
  float time_action1 = 0;
  float time_action2 = 0;
  float y_hide = 0;
  float y_show = 0;
  float time = -1;  // the whole life, set when it starts
  void start() override;
};
