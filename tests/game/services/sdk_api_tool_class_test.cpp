#include "game/services/sdk_api_tool_class.h"

#include <gtest/gtest.h>

#include "game/services/ads_manager.h"

#include "support/frame_scene.h"

namespace {

struct Screen : iCabkll {
  int completed = 0;
  int closed = 0;
  void onCompleteCallBack() override { ++completed; }
  void onCloseCallBack() override { ++closed; }
};

using Ads = FrameScene;

// Before the ads have started no video is ready: the player sees the
// no-video notice and the screen is never paid.
TEST_F(Ads, AVideoAskedForWithoutOneReadyShowsTheNoticeAndPaysNothing) {
  Screen screen;
  EXPECT_FALSE(SDKApiToolClass::isRewardedAds());
  SDKApiToolClass::showRewardedAds(&screen);
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
  app.advance(3);
  EXPECT_EQ(screen.completed, 0);
  EXPECT_EQ(screen.closed, 0);
}

TEST_F(Ads, EveryInterstitialAskedForIsCounted) {
  const int32_t before = AdsManager::interstitialsAsked;
  SDKApiToolClass::showInterstitial();
  SDKApiToolClass::showInterstitial();
  EXPECT_EQ(AdsManager::interstitialsAsked, before + 2);
}

}  // namespace
