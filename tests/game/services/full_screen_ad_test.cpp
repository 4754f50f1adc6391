/*
 * Drives a full-screen ad through its life: it opens over the scene, runs its seconds, offers a
 * close button and reports back through callbacks. The fixture's open helper builds the request
 * and counts rewards and closings. An interstitial only delays its close button, while a rewarded
 * video shows a countdown and pays at its end.
 */
#include "game/services/full_screen_ad.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/widgets.h"
#include "game/frame/scene_music.h"
#include "support/frame_scene.h"

namespace {

class FullScreen : public FrameScene {
 protected:
  FullScreenAd* open(AdKind kind, float seconds) {
    FullScreenAd::Play play;
    play.kind = kind;
    play.seconds = seconds;
    play.picture = "ads/house_2";
    play.onReward = [this] { ++rewards; };
    play.onClosed = [this] { ++closes; };
    FullScreenAd* ad = FullScreenAd::open(play);
    // One frame lets the new ad settle before a test looks at it.
    app.advanceFrames(1);
    return ad;
  }
  int rewards = 0;
  int closes = 0;
};

TEST_F(FullScreen, TheAdCoversEverythingTakesEveryTapAndOutlivesASceneChange) {
  auto* button = canvas()->add<engine::Button>("under", "ui/btn_green");
  button->setSize({300, 300});
  int pressed = 0;
  button->addClickListener([&] { ++pressed; });
  // Proves that the button can be tapped before the ad opens, so the refused tap below is the ad's
  // doing.
  ASSERT_TRUE(app.tap("Scene/Canvas/under"));
  FullScreenAd* ad = open(AdKind::Interstitial, 2);
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(app.tap("Scene/Canvas/under")) << "the ad takes the tap";
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(ad->node()->find<engine::Image>("panel/picture")->sprite(), "ads/house_2");
  EXPECT_TRUE(ad->node()->find("panel/badge")->active()) << "marked as an ad";
  EXPECT_TRUE(app.loadScene("FrameTest2"));
  EXPECT_EQ(FullScreenAd::current(), ad);
  // It hangs under the persistent root and not the scene's canvas, which is why loading another
  // scene leaves it alive.
  EXPECT_EQ(ad->node()->parent(), &app.app().persistentRoot());
}

TEST_F(FullScreen, AnInterstitialShowsItsCloseButtonAfterItsDelay) {
  FullScreenAd* ad = open(AdKind::Interstitial, 2);
  EXPECT_FALSE(ad->node()->find("timer")->active()) << "no countdown on an interstitial";
  // The two steps straddle the delay of 2 seconds: 1.9 is too early and 2.1 is enough.
  app.advance(1.9f);
  EXPECT_FALSE(ad->closable());
  EXPECT_FALSE(ad->node()->find("closeBtn")->active());
  app.advance(0.2f);
  EXPECT_TRUE(ad->closable());
  ASSERT_TRUE(app.tap(ad->node()->find("closeBtn")->path()));
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(FullScreen, ARewardedVideoCountsItsSecondsDownAndPaysAtZero) {
  FullScreenAd* ad = open(AdKind::Rewarded, 5);
  auto* seconds = ad->node()->find<engine::Text>("timer/Text");
  EXPECT_EQ(seconds->text(), "5");
  app.advance(2.5f);
  // The countdown rounds up: 2.5 seconds are left and it shows 3, so 0 appears only when the time
  // is really over.
  EXPECT_EQ(seconds->text(), "3");
  app.advance(2.6f);
  EXPECT_EQ(seconds->text(), "0");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ad->node()->find<engine::Text>("note")->text(), "Reward earned!");
  EXPECT_TRUE(ad->node()->find("closeBtn")->active());
}

TEST_F(FullScreen, TheScenesMusicWaitsWhileTheAdShows) {
  auto* audio = canvas()->add<engine::Node>("Audio");
  audio->addComponent<SceneMusic>();
  app.advanceFrames(1);
  auto* source = audio->getComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->isPlaying());
  FullScreenAd* ad = open(AdKind::Interstitial, 2);
  EXPECT_TRUE(source->isPaused());
  // Past the delay of 2 seconds, so the ad may be closed.
  app.advance(2.1f);
  ad->close();
  app.advanceFrames(2);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
