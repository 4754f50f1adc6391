/*
 * Loads the demo scene and steps its clock to show that queued popups exist from the start but
 * become active one by one, each after the one before it has closed.
 */
#include "game/screens/demo_scene.h"

#include <gtest/gtest.h>

#include "support/frame_scene.h"

namespace {

class Demo : public FrameScene {};

TEST_F(Demo, ShowsTheQueueOneAtATimeAndAToast) {
  ASSERT_TRUE(app.loadScene(DemoScene::NAME));
  app.advance(0.5f);
  // A NodeRef turns false once its node is destroyed, so it can still be tested after the popup is
  // gone.
  engine::NodeRef first = app.find("Scene/Canvas/demoPopup1");
  engine::NodeRef second = app.find("Scene/Canvas/demoPopup2");
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->active());
  EXPECT_FALSE(second->active());
  EXPECT_FALSE(app.find("Scene/Canvas/demoPopup3")->active());
  app.advance(1.0f);  // the first closed itself at 1 s
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->active());
  EXPECT_NE(app.find("Scene/Canvas/noadtxt"), nullptr);
  EXPECT_TRUE(app.tap("Scene/Canvas/demoPopup2/bg/okBtn"));
  app.advance(0.3f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(app.find("Scene/Canvas/demoPopup3")->active());
}

}  // namespace
