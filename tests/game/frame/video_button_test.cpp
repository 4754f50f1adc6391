/*
 * Puts a video button on the canvas and follows it from having no video to a paid or unpaid
 * ending. The button learns of a ready video through the event bus, shows or hides its cover to
 * match, and ends a tap in one of two actions that the fixture counts. Whether start() runs before
 * or after make() decides how the button gets to know about the video.
 */
#include "game/frame/video_button.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/services/ads_fixture.h"

namespace {

using ads_test::baseConfig;

class VideoButtonTest : public ads_test::AdsFixture {
 protected:
  // A video button with its "quan" cover, on the Canvas.
  VideoButton& make() {
    auto* button = canvas()->add<engine::Button>("videoButton", "ui/btn_amber");
    button->setSize({240, 90});
    // The cover is in place before the component is added, and a frame passes before the button is
    // handed to the test.
    button->add<engine::Image>("quan", "ui/white");
    auto* video = button->addComponent<VideoButton>();
    video->completeAction = [this] { ++completed; };
    video->failAction = [this] { ++failed; };
    app.advanceFrames(1);
    return *video;
  }
  int completed = 0;
  int failed = 0;
};

TEST_F(VideoButtonTest, WithoutAVideoItIsCoveredAndATapOnlyTellsSo) {
  VideoButton& button = make();
  EXPECT_FALSE(button.hasVideo);
  EXPECT_TRUE(button.quanObj->active());
  ASSERT_TRUE(app.tap("Scene/Canvas/videoButton"));
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
  EXPECT_EQ(countOnCanvas("buyLoad"), 0);
  // Long enough for a late answer to show up: neither action may run after a refused tap.
  app.advance(6);
  EXPECT_EQ(completed + failed, 0);
}

TEST_F(VideoButtonTest, ItHearsWhenAVideoIsReadyAndRunsItsActionWhenTheVideoPaid) {
  VideoButton& button = make();
  // The button already exists when the ads start, so it can only learn of the video from the
  // event.
  start();
  EXPECT_TRUE(button.hasVideo) << "\"VideoLoad\" said 1";
  EXPECT_FALSE(button.quanObj->active());
  ASSERT_TRUE(app.tap("Scene/Canvas/videoButton"));
  app.advanceFrames(1);
  EXPECT_FALSE(button.hasVideo) << "the next video is still loading";
  EXPECT_TRUE(button.quanObj->active());
  EXPECT_EQ(countOnCanvas("buyLoad"), 2) << "its own overlay and the ads' one";
  // At 5.01 s the reward is in but the button's own 0.05 s wait is not over; the next step passes
  // it.
  app.advance(5.01f);
  EXPECT_EQ(completed, 0) << "0.05 s after the reward";
  app.advance(0.05f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(countOnCanvas("buyLoad"), 0);
  EXPECT_EQ(failed, 0);
}

TEST_F(VideoButtonTest, AVideoThatEndsUnpaidRunsTheFailAction) {
  auto config = baseConfig();
  config["showFailure"] = 1;
  // Started before the button exists, so the button has to find the ready video by itself.
  start(config);
  make();
  ASSERT_TRUE(app.tap("Scene/Canvas/videoButton"));
  app.advanceFrames(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(countOnCanvas("buyLoad"), 0);
}

TEST_F(VideoButtonTest, ItStopsListeningWhenItGoes) {
  VideoButton& button = make();
  EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::VIDEO_LOAD), 1u);
  button.node()->destroy();
  // The node's removal is given a frame to complete before the listeners are counted again.
  app.advanceFrames(1);
  EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::VIDEO_LOAD), 0u);
}

}  // namespace
