/*
 * Runs the ad manager against a local network whose delays and fills the tests choose, and follows
 * an ad from loading to the callback on its screen. Units are tried in order within a slot, and
 * the two rewarded slots take turns at the head of their list. Much of this is checked through
 * recorded log lines, so the texts here must match what the manager writes, slot and unit numbers
 * included. A configuration has to be written before Init. The skip counters in RewardAdInstance
 * are static and shared by both rewarded slots.
 */
#include "game/services/ads_manager.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "game/frame/game_events.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/data_manager.h"
#include "game/services/ads_fixture.h"

namespace {

using ads_test::AdsFixture;
using ads_test::baseConfig;
using ads_test::Screen;

using AdSlots = AdsFixture;

TEST_F(AdSlots, AfterTheStartTheInterstitialSlotLoadsThenTheFirstRewardedSlot) {
  AdsManager& ads = start();
  // The log numbers slots from 1 and units from 0, so this text means the first slot with its
  // first unit.
  const int interstitial = firstAt("插屏广告开始加载...容器1单元:0");
  const int rewarded = firstAt("激励广告开始加载...容器1单元:0");
  // firstAt gives -1 for a line that never came, and -1 would pass the order check below, so both
  // lines must first be known to exist.
  ASSERT_GE(interstitial, 0);
  ASSERT_GE(rewarded, 0);
  EXPECT_LT(firstAt("ads: the ad network is ready"), interstitial);
  EXPECT_LT(interstitial, rewarded);
  EXPECT_EQ(count("激励广告开始加载...容器2"), 0) << "the second slot loads when it comes to the head";
  EXPECT_EQ(count("激励视频加载成功！容器1单元:0"), 1);
  EXPECT_EQ(count("插屏广告加载成功！容器1单元:0"), 1);
  EXPECT_TRUE(ads.HasRewardAd());
  ASSERT_EQ(ads._rewardAdList.size(), 2u);
  EXPECT_EQ(ads._rewardAdList.front()->node()->name(), "RewardAd1");
  EXPECT_EQ(ads._rewardAdList.front()->Name, "容器1");
  EXPECT_EQ(ads._interstitialAdList.front()->node()->name(), "IntersAd1");
}

TEST_F(AdSlots, TwoVideosInARowPlayFromSlotOneThenFromSlotTwoWhichLoadedMeanwhile) {
  start();
  Screen screen;
  SDKApiToolClass::showRewardedAds(&screen);
  EXPECT_EQ(count("激励视频播放:容器1单元:0"), 1);
  // Showing slot one puts slot two at the head, which starts its load. That takes 1 s and the
  // video 5 s, so the second video is ready when the first is closed.
  EXPECT_EQ(count("激励广告开始加载...容器2单元:0"), 1) << "the other slot loads while the first plays";
  closeAdAfter(5.05f);
  EXPECT_TRUE(SDKApiToolClass::isRewardedAds());
  watch(screen);
  EXPECT_EQ(count("激励视频播放:容器2单元:0"), 1);
  EXPECT_EQ(screen.completed, 2);
  EXPECT_EQ(count("激励视频播放关闭.容器1单元:0"), 1);
  EXPECT_EQ(count("激励视频播放关闭.容器2单元:0"), 1);
}

TEST_F(AdSlots, AFailingHighValueUnitIsSkippedOneTwoThenFourTimesUntilItFillsAgain) {
  auto config = baseConfig();
  config["fill"] = {{"r0", 0}};
  start(config);
  // The network starts at 1 s, r0 fails at 2 s and r1 fills at 3 s; the clock now stands at 3.2 s.
  app.advance(1.1f);  // unit 1 answers after unit 0 failed
  EXPECT_EQ(RewardAdInstance::highLoseCount, 1);
  Screen screen;
  // Holds each new skip length once: a value is added only when it differs from the last, so
  // videos played during a skip leave no entry.
  std::vector<int32_t> lengths{RewardAdInstance::highLoseCount};
  int videos = 0;
  // The limit of six videos ends the loop if the skip length stops growing.
  for (; videos < 6 && lengths.size() < 3; ++videos) {
    ASSERT_TRUE(SDKApiToolClass::isRewardedAds()) << videos;
    watch(screen);
    if (RewardAdInstance::highLoseCount != lengths.back()) lengths.push_back(RewardAdInstance::highLoseCount);
  }
  EXPECT_EQ(lengths, (std::vector<int32_t>{1, 2, 4}));
  // The skips are counted down across the slots, not per slot: in the run of two, slot 1 logs 2
  // and then slot 2 logs 1.
  EXPECT_EQ(count("激励视频 高价值不加载：容器1 2"), 1);
  EXPECT_EQ(count("激励视频 高价值不加载：容器2 1"), 1);
  EXPECT_LT(firstAt("激励视频 高价值不加载：容器1 2"), firstAt("激励视频 高价值不加载：容器2 1"));

  // The unit fills again: once the skips are used up it loads, and its success ends them.
  network().setFill("r0", 1);
  for (int more = 0; more < 8 && RewardAdInstance::highLoseCount != 0; ++more, ++videos) watch(screen);
  EXPECT_EQ(RewardAdInstance::highLoseCount, 0);
  EXPECT_EQ(RewardAdInstance::highLoadCount, 0);
  // Summed over both slots, because the skips may run out on either one's turn; the unit must
  // still have filled just once.
  EXPECT_EQ(count("激励视频加载成功！容器1单元:0") + count("激励视频加载成功！容器2单元:0"), 1);
  // videos goes on counting through both loops, so it covers those shown while r0 failed and those
  // after it filled again.
  EXPECT_EQ(screen.completed, videos) << "every video paid, whichever unit filled it";
}

TEST_F(AdSlots, WhenEveryRewardedUnitFailsTheSlotTriesAgainAfterSixtySeconds) {
  auto config = baseConfig();
  config["defaultFill"] = 0;
  configure(config);
  AdsManager::Instance()->Init();
  // With 1 s for the start and 1 s for each of three failing units the line comes after about 4 s,
  // well within the default limit of 10 s.
  ASSERT_TRUE(untilLine("激励视频60后重新加载：容器1单元:2"));
  EXPECT_EQ(count("激励视频加载失败：容器1单元:0"), 1);
  EXPECT_EQ(count("激励视频加载失败：容器1单元:1"), 1);
  EXPECT_EQ(count("激励视频加载失败：容器1单元:2"), 1);
  const int loads = count("激励广告开始加载...容器1");
  app.advance(59.9f);
  EXPECT_EQ(count("激励广告开始加载...容器1"), loads) << "not before the sixty seconds";
  app.advance(0.2f);
  EXPECT_EQ(count("激励广告开始加载...容器1"), loads + 1);
  // Unit 1 was loaded once in the first chain and once in the retry, so the retry began at unit 1
  // and not at unit 0.
  EXPECT_EQ(count("激励广告开始加载...容器1单元:1"), 2) << "the high-value unit is skipped after its failure";
}

TEST_F(AdSlots, WhenBothInterstitialUnitsFailTheSlotGoesBackToUnitZeroAfterSixtySeconds) {
  auto config = baseConfig();
  // Only the two interstitial units are set to fail; the rewarded units keep the default fill of
  // 1.
  config["fill"] = {{"i0", 0}, {"i1", 0}};
  configure(config);
  AdsManager::Instance()->Init();
  ASSERT_TRUE(untilLine("插屏广告60秒后重新加载：容器1单元:0"));
  EXPECT_EQ(count("插屏广告加载失败：容器1单元:0"), 1);
  EXPECT_EQ(count("插屏广告加载失败：容器1单元:1"), 1);
  app.advance(59.9f);
  EXPECT_EQ(count("插屏广告开始加载...容器1单元:0"), 1);
  app.advance(0.2f);
  // The retry starts again at unit 0 although it failed before: the interstitial slot has no
  // skipping like that of the high-value rewarded unit.
  EXPECT_EQ(count("插屏广告开始加载...容器1单元:0"), 2);
  EXPECT_GE(count("激励视频加载成功！容器1单元:0"), 1) << "the videos fill all along";
}

TEST_F(AdSlots, RemovedAdsLoadAndShowNoInterstitialButVideosStillPlay) {
  // Set before the start, because the interstitial slot would otherwise load as soon as the
  // network is ready.
  DataManager::GetGameData().removeAds = true;
  start();
  EXPECT_EQ(count("插屏广告开始加载"), 0);
  SDKApiToolClass::showInterstitial();
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(AdsManager::interstitialsShown, 0);
  // The request is counted even when no ad may be shown, so interstitialsAsked is 1 while
  // interstitialsShown stays 0.
  EXPECT_EQ(AdsManager::interstitialsAsked, 1);
  Screen screen;
  watch(screen);
  EXPECT_EQ(screen.completed, 1);
}

TEST_F(AdSlots, AVideoAskedForWithNoneLoadedSaysSoAndCallsNothing) {
  auto config = baseConfig();
  config["defaultFill"] = 0;
  start(config);
  Screen screen;
  std::ostringstream console;
  std::streambuf* was = std::cout.rdbuf(console.rdbuf());
  SDKApiToolClass::showRewardedAds(&screen);
  // Put back right after the call, before the checks and long before the local stream is
  // destroyed, as std::cout must not keep its buffer.
  std::cout.rdbuf(was);
  EXPECT_NE(console.str().find("没有加载到视频"), std::string::npos);
  EXPECT_EQ(countOnCanvas("noadtxt"), 1) << "the no-video notice";
  // Long enough for a late ad or callback to turn up; neither may.
  app.advance(10);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(screen.completed + screen.closed, 0);
}

TEST_F(AdSlots, ARewardedVideoCannotBeClosedBeforeItsEndAndPaysOnceThere) {
  start();
  Screen screen;
  SDKApiToolClass::showRewardedAds(&screen);
  EXPECT_EQ(countOnCanvas("buyLoad"), 1) << "the overlay while the video starts";
  app.advance(4.9f);
  FullScreenAd* ad = FullScreenAd::current();
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(ad->closable());
  // About 0.1 s is left of the 5 s, and it is shown as 1, so the seconds are rounded up.
  EXPECT_EQ(ad->secondsLeft(), 1);
  ad->close();
  app.advanceFrames(1);
  ASSERT_EQ(FullScreenAd::current(), ad) << "no close before the end";
  EXPECT_EQ(screen.completed, 0);
  app.advance(0.12f);
  // The reward comes when the video reaches its end, not when it is closed; the 3 s wait and the
  // close below add no second one.
  EXPECT_EQ(screen.completed, 1);
  EXPECT_TRUE(ad->closable());
  EXPECT_EQ(count("播放完成!!!"), 1);
  EXPECT_EQ(countOnCanvas("buyLoad"), 0) << "the overlay goes with the reward";
  app.advance(3);
  ad->close();
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(screen.completed, 1);
  EXPECT_EQ(screen.closed, 0) << "a paid video never reports a close";
}

TEST_F(AdSlots, AVideoThatFailsToShowReachesItsScreensCloseAndTakesTheOverlayAway) {
  auto config = baseConfig();
  // A showFailure of 1 makes each show fail although the load succeeded, so the screen gets its
  // close and no reward.
  config["showFailure"] = 1;
  start(config);
  Screen screen;
  SDKApiToolClass::showRewardedAds(&screen);
  EXPECT_EQ(countOnCanvas("buyLoad"), 1);
  app.advanceFrames(2);
  EXPECT_EQ(screen.closed, 1);
  EXPECT_EQ(screen.completed, 0);
  EXPECT_EQ(countOnCanvas("buyLoad"), 0);
  EXPECT_EQ(count("激励视频播放失败容器1the ad could not be shown"), 1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
}

TEST_F(AdSlots, AHeldAdThatWentStaleIsLoadedAgainWhenItIsFound) {
  auto config = baseConfig();
  config["adLifetime"] = 30;
  AdsManager& ads = start(config);
  ASSERT_TRUE(ads.HasRewardAd());
  // The ads were loaded at about 2 s and live 30 s, so at 31.1 s they are still fresh, with less
  // than a second to go.
  app.advance(29);
  ads.ShowInterstitial();
  ASSERT_NE(FullScreenAd::current(), nullptr) << "fresh until its lifetime ends";
  closeAdAfter(2.1f);
  // The rewarded slot's ad went stale at 32 s: found (the manager asks every
  // frame), it was loaded again.
  EXPECT_EQ(count("激励广告开始加载...容器1单元:0"), 2);
  app.advance(0.5f);
  EXPECT_TRUE(ads.HasRewardAd());
  // The interstitial reloaded after its close; left to go stale, a show reloads it.
  const int loads = count("插屏广告开始加载...容器1");
  // The interstitial was loaded again at about 34.2 s and goes stale at about 64.2 s; this brings
  // the clock to about 64.7 s.
  app.advance(31);
  // A stale ad is not shown: this call only starts a new load, and the next call, after the 1 s
  // load, can show it.
  ads.ShowInterstitial();
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(count("插屏广告开始加载...容器1"), loads + 1);
  app.advance(1.1f);
  ads.ShowInterstitial();
  EXPECT_NE(FullScreenAd::current(), nullptr);
}

TEST_F(AdSlots, VideoLoadSaysWhenAVideoBecomesReadyAndWhenItStopsBeingReady) {
  std::vector<int32_t> said;
  // Added before the start so that the first report is not missed.
  EventManager::Instance().AddEventListener(EventManager::VIDEO_LOAD, {&recorder, "video"}, [&](const EventPayload& p) {
    said.push_back(std::get<int32_t>(p));
  });
  start();
  EXPECT_EQ(said, (std::vector<int32_t>{1}));
  Screen screen;
  SDKApiToolClass::showRewardedAds(&screen);
  app.advanceFrames(1);
  EXPECT_EQ(said, (std::vector<int32_t>{1, 0})) << "the next slot is still loading";
  app.advance(1.1f);
  // Slot two needs 1 s to load, after which a video is ready again. Only changes are reported, so
  // the frames in between add no values.
  EXPECT_EQ(said, (std::vector<int32_t>{1, 0, 1}));
  // The handler refers to a local vector and must be gone before the test returns.
  EventManager::Instance().RemoveEventListener(EventManager::VIDEO_LOAD, {&recorder, "video"});
}

TEST_F(AdSlots, APaidVideoIsPublishedByItsScreensNameAndAClosedScreenIsNotCalled) {
  start();
  std::vector<std::string> watched;
  GameEvents::subscribe<events::VideoWatched>(&recorder, [&](const events::VideoWatched& e) { watched.push_back(e.placement); });
  struct Offer : engine::Component, iCabkll {
    // Points to a counter outside the component, so the number can still be read after the node is
    // destroyed.
    int* paid = nullptr;
    void onCompleteCallBack() override { ++*paid; }
    void onCloseCallBack() override {}
  };
  int paid = 0;
  // The node's name is what the VideoWatched event carries as its placement.
  auto* offer = canvas()->add<engine::Node>("myOffer")->addComponent<Offer>();
  offer->paid = &paid;
  SDKApiToolClass::showRewardedAds(offer);
  closeAdAfter(5.05f);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(watched, (std::vector<std::string>{"myOffer"}));

  app.advance(1.1f);
  SDKApiToolClass::showRewardedAds(offer);
  app.advance(2);
  offer->node()->destroy();  // the screen went away while its video played
  // 2 s have been played, so 3.05 s more reaches the end of the 5 s video. The event is still
  // published, but the destroyed component must not be called, so paid stays at 1.
  closeAdAfter(3.05f);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(watched, (std::vector<std::string>{"myOffer", "myOffer"}));
}

TEST_F(AdSlots, AnUnusableConfigurationNamesTheFieldAndMeansNoAds) {
  auto config = baseConfig();
  config.erase("loadLatency");
  configure(config);
  AdsManager& ads = *AdsManager::Instance();
  ads.Init();
  app.advance(5);
  EXPECT_EQ(count("\"loadLatency\" is missing"), 1);
  // Without a usable record no network is made, and the facade still has to answer: no video
  // ready, the no-video notice, and no interstitial.
  EXPECT_EQ(ads.network(), nullptr);
  EXPECT_FALSE(SDKApiToolClass::isRewardedAds());
  Screen screen;
  SDKApiToolClass::showRewardedAds(&screen);
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
  SDKApiToolClass::showInterstitial();
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(AdsManager::interstitialsAsked, 1);
}

TEST_F(AdSlots, WithFewerUnitsThanRolesTheChainsUseThoseGiven) {
  nlohmann::ordered_json config = baseConfig();
  for (const char* role : {"AndroidRewardedAdID_2", "AndroidRewardedAdID_3", "IntersitialAdId2"}) config.erase(role);
  config["defaultFill"] = 0;
  configure(config);
  AdsManager::Instance()->Init();
  // The list holds one unit, so the last unit that failed is number 0, not 2 as with the full
  // list.
  ASSERT_TRUE(untilLine("激励视频60后重新加载：容器1单元:0"));
  ASSERT_TRUE(untilLine("插屏广告60秒后重新加载：容器1单元:0"));
  EXPECT_EQ(count("单元:1"), 0) << "no unit past the ones given";
  network().setFill("r0", 1);
  // Covers the 60 s wait and the 1 s load. After its failure r0 is due to be skipped, but it is
  // also the sole unit, so the retry has to load it anyway.
  app.advance(61);
  EXPECT_TRUE(SDKApiToolClass::isRewardedAds()) << "the skip of the high-value unit falls back on it";
}

}  // namespace
