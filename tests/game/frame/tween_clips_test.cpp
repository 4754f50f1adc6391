/*
 * Plays named clips made of rotation steps and checks the angle after a number of frames. It shows
 * that a looping clip repeats until another one replaces it, and that an unknown name changes
 * nothing.
 */
#include "game/frame/tween_clips.h"

#include <gtest/gtest.h>

#include "support/tween_fixture.h"

namespace {

class TweenClipsTest : public engine::TweenTest {
 protected:
  static TweenClips::Step rotate(float degrees, float time) {
    TweenClips::Step s;
    s.rotate = degrees;
    s.time = time;
    s.ease = engine::Ease::Linear;
    return s;
  }
  engine::Node root{"root"};
};

TEST_F(TweenClipsTest, ALoopingClipRepeatsUntilAnotherPlays) {
  auto* clips = root.addComponent<TweenClips>();
  clips->clips["rock"] = {rotate(10, 0.5f), rotate(0, 0.5f)};
  clips->clips["stop"] = {rotate(-30, 0.2f)};
  clips->loop = {"rock"};
  EXPECT_EQ(clips->playing(), "");
  ASSERT_TRUE(clips->play("rock"));
  EXPECT_EQ(clips->playing(), "rock");
  // The clip lasts 1 s, or 60 frames. After 135 frames it is 0.25 s into the third round, halfway
  // through the turn from 0 to 10, hence 5.
  run(135);  // two loops and a quarter
  EXPECT_NEAR(root.rotation(), 5, 0.2);
  ASSERT_TRUE(clips->play("stop"));  // the rocking stops for good
  run(60);
  EXPECT_NEAR(root.rotation(), -30, 0.01);
  EXPECT_EQ(clips->playing(), "stop");
  EXPECT_FALSE(clips->play("nothing"));
  EXPECT_EQ(clips->playing(), "stop");
}

}  // namespace
