/*
 * Checks the smoothed frame time, the rate derived from it and the text that shows both.
 */
#include "game/services/fps_display.h"

#include <gtest/gtest.h>

namespace {

// Each update moves the average a tenth of the way to the new time: 0 + 0.1 * 0.02 = 0.002, then
// 0.002 + 0.1 * 0.018 = 0.0038. The rate is its inverse, 1 / 0.002 = 500.
TEST(FPSDisplay, SmoothsTheFrameTimeByATenthEachFrame) {
  FPSDisplay fps;
  fps.update(0.02f);
  EXPECT_FLOAT_EQ(fps.mDeltaTime, 0.002f);
  EXPECT_FLOAT_EQ(fps.mFPS, 500.0f);
  fps.update(0.02f);
  EXPECT_FLOAT_EQ(fps.mDeltaTime, 0.0038f);
  // After 300 updates the starting value has faded out.
  for (int i = 0; i < 300; ++i) fps.update(1.0f / 60);
  EXPECT_NEAR(fps.mDeltaTime, 1.0f / 60, 1e-5f);
  EXPECT_NEAR(fps.mFPS, 60.0f, 0.01f);
}

TEST(FPSDisplay, ZeroFramesDoNotDivideByZero) {
  FPSDisplay fps;
  fps.update(0);
  EXPECT_EQ(fps.mFPS, 0.0f);
}

TEST(FPSDisplay, LabelShowsMillisecondsWithOneDecimalAndWholeFps) {
  EXPECT_EQ(FPSDisplay::label(1.0f / 60, 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::label(0.002f, 500.0f), "2.0 ms (500 fps)");
  EXPECT_EQ(FPSDisplay::label(0.0333f, 30.03f), "33.3 ms (30 fps)");
}

// 0.01625 s is 16.25 ms and becomes 16.3. Beyond seven digits zeros are filled in, so 123456789
// reads 123456800.
TEST(FPSDisplay, LabelRoundsTheFloatsSevenDigitsHalfAwayFromZero) {
  struct Case {
    float deltaTime;
    float fps;
    const char* label;
  };
  const Case cases[] = {
      {0.01625f, 60.5f, "16.3 ms (61 fps)"},   // halves go up, not to even
      {0.00005f, 0.5f, "0.1 ms (1 fps)"},      // rounding up from below the first place
      {0.00004f, 0.4f, "0.0 ms (0 fps)"},
      {0.09995f, 99.5f, "100.0 ms (100 fps)"},  // a carry through the nines
      {0, 123456789.0f, "0.0 ms (123456800 fps)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FPSDisplay::label(c.deltaTime, c.fps), c.label) << c.label;
}

}  // namespace
