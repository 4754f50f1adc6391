#pragma once
// The home tutorial's controller for one home screen. For now it only hides
// the buttons that are not unlocked yet; the tutorial's steps come with it.
#include <cstdint>

class MainScene;

class MainGrade {
 public:
  explicit MainGrade(MainScene& main);
  // Hides what the level has not unlocked: the star chest below level 3,
  // harvest up to 3, the video offer up to 13, missions up to 12, the win
  // streak up to 31.
  void hideLockedButtons(int32_t level);
  // True while a tutorial step is shown (the map then keeps the input blocked).
  bool showGrade() const { return false; }

 private:
  MainScene& main_;
};
