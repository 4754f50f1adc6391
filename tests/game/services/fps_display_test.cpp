#include "game/services/fps_display.h"

#include <gtest/gtest.h>

namespace {

TEST(FPSDisplay, SmoothsTheFrameTimeByATenthEachFrame) {
  FPSDisplay fps;
  fps.update(0.02f);
  EXPECT_FLOAT_EQ(fps.mDeltaTime, 0.002f);
  EXPECT_FLOAT_EQ(fps.mFPS, 500.0f);
  fps.update(0.02f);
  EXPECT_FLOAT_EQ(fps.mDeltaTime, 0.0038f);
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

}  // namespace
