#pragma once
// The screen adaptation rule: the layout is made for 720 x 1280; on screens
// narrower than 9:16 the main panels and popup bodies shrink uniformly by the
// app's adaptation factor, wider screens keep scale 1.
class ScreenAdapt {
 public:
  // The running app's factor (1 when no app runs, as in pure logic tests).
  static float factor();
  static bool isNarrow() { return factor() < 1; }
};
