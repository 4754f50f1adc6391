#pragma once
// The reward chest of the result popups ("bg/box1/boxAni"). "idle" rocks the
// closed chest gently and makes its glow breathe, for as long as it is left
// alone; "open" throws the lid up and lets the light out.
#include <string>

#include "engine/node.h"

class ChestAnimation : public engine::Component {
 public:
  static constexpr const char* OPEN = "open";
  static constexpr const char* IDLE = "idle";

  // Plays one of the two animations; an unknown name is logged and ignored.
  void play(const std::string& name);
  // The animation playing or played last ("" before the first).
  const std::string& current() const { return current_; }

 private:
  void stop();
  void idle();
  void open();
  std::string current_;
};
