/*
 * Plays the daily video offer from the home screen's button through to its payments. Watching a
 * video adds coins and raises the day's count, and the second and fifth videos also bring a
 * sticker pack. The count is stored with its day in the timers, so tests that need an earlier
 * state write both before the home screen opens. From there the order is fixed: start the ads,
 * open the offer, watch, claim the reward popup and, where one is due, close the pack.
 */
#include "game/features/videos/watch_ad2.h"

#include <gtest/gtest.h>

#include "game/features/videos/videos_fixture.h"
#include "game/state/time_manger.h"

namespace {

using videos_test::PackPopup;

class DailyVideos : public videos_test::VideosFixture {
 protected:
  // The 300 coins are the base of the totals below: 1300 after one video and 2300 after two.
  DailyVideos() {
    player().curlevel = 25;
    player().coin = 300;
    DataManager::SetGameData();
  }
  // The offer from the home screen's video button.
  WatchAd2& openFromHome() {
    // The returned offer lives only until it closes, so the tests call this again for each new
    // visit.
    app.advance(0.5f);
    EXPECT_TRUE(app.tap(ui("videoBtn")->path()));
    app.advance(0.7f);
    return *onCanvas("watchAd2")->getComponent<WatchAd2>();
  }
  void watch() {
    ASSERT_TRUE(app.tap("Scene/Canvas/watchAd2/bg/watch"));
    watchToTheEnd();
  }
  bool watchable() { return app.find<engine::Button>("Scene/Canvas/watchAd2/bg/watch")->interactable(); }
};

// Two videos on the real home screen: 1000 coins each, and the second's pack
// once its reward popup is claimed; the count and the coins reach the disk
// before the popup shows them.
TEST_F(DailyVideos, TheSecondVideoOfTheDayPaysItsCoinsThenAThreeStickerPack) {
  openHome();
  startAds();
  WatchAd2& offer = openFromHome();
  EXPECT_EQ(offer.videoNum, 0);
  EXPECT_FLOAT_EQ(offer.img_bar.as<engine::Image>()->fillAmount(), 0);
  watch();
  EXPECT_EQ(table_test::savedGameData()["coin"], 1300);
  EXPECT_EQ(TimeManger::LoadData().videoNum, 1);
  EXPECT_EQ(TimeManger::LoadData().videoDay, TimeManger::today());
  EXPECT_EQ(onCanvas("watchAd2"), nullptr) << "the first video closes the offer";
  claimReward();
  EXPECT_TRUE(PackPopup::shown.empty());

  app.advance(1.2f);  // the next video loads meanwhile
  WatchAd2& again = openFromHome();
  EXPECT_EQ(again.videoNum, 1);
  // One video of the day's five fills a fifth of the bar.
  EXPECT_FLOAT_EQ(again.img_bar.as<engine::Image>()->fillAmount(), 0.2f);
  EXPECT_TRUE(again.obj_jiangli1->active());
  watch();
  EXPECT_EQ(player().coin, 2300);
  EXPECT_EQ(TimeManger::LoadData().videoNum, 2);
  // Unlike after the first video, the offer still exists here, only hidden, so `again` may still
  // be read.
  EXPECT_FALSE(again.node()->active()) << "the offer waits hidden for its pack";
  claimReward();
  ASSERT_NE(packPopup(), nullptr);
  EXPECT_EQ(PackPopup::shown, (std::vector<int32_t>{0})) << "a pack of level 0: three stickers";
  packPopup()->close();
  app.advanceFrames(1);
  EXPECT_EQ(onCanvas("watchAd2"), nullptr);
}

TEST_F(DailyVideos, TheFifthVideoPaysAFiveStickerPackAndASixthCannotBeWatched) {
  // The day must be today's, or the count of four would be dropped as an earlier day's.
  timers().videoDay = TimeManger::today();
  timers().videoNum = 4;
  TimeManger::SetTimeInfo();
  openHome();
  startAds();
  WatchAd2& offer = openFromHome();
  EXPECT_FALSE(offer.obj_jiangli1->active()) << "the 2nd video's bonus was taken";
  EXPECT_TRUE(offer.obj_jiangli2->active());
  watch();
  EXPECT_EQ(player().coin, 1300);
  claimReward();
  EXPECT_EQ(PackPopup::shown, (std::vector<int32_t>{1})) << "a pack of level 1: five stickers";
  packPopup()->close();
  app.advanceFrames(1);

  app.advance(1.2f);
  WatchAd2& full = openFromHome();
  EXPECT_EQ(full.videoNum, WatchAd2::Video_Max);
  EXPECT_FLOAT_EQ(full.img_bar.as<engine::Image>()->fillAmount(), 1);
  EXPECT_FALSE(full.obj_jiangli2->active());
  EXPECT_FALSE(watchable());
  app.tap("Scene/Canvas/watchAd2/bg/watch");
  // The tap tests the disabled button, and this direct call tests that the handler keeps the limit
  // too: no video opens and the count stays at 5.
  full.OnVideoClick();
  app.advanceFrames(1);
  EXPECT_EQ(FullScreenAd::current(), nullptr);
  EXPECT_EQ(TimeManger::GetTimeInfo().videoNum, 5);
}

TEST_F(DailyVideos, ANewDayStartsTheBarEmptyEvenAfterFiveVideos) {
  // The stored day only has to differ from today. On day 61 it is 60; on day 1 it is 2, which
  // avoids a day 0.
  timers().videoDay = TimeManger::today() == 1 ? 2 : TimeManger::today() - 1;
  timers().videoNum = 5;
  TimeManger::SetTimeInfo();
  openHome();
  WatchAd2& offer = openFromHome();
  EXPECT_EQ(offer.videoNum, 0);
  EXPECT_FLOAT_EQ(offer.img_bar.as<engine::Image>()->fillAmount(), 0);
  EXPECT_TRUE(offer.obj_jiangli1->active());
  EXPECT_TRUE(watchable());
}

// startAds() is left out on purpose here, so no video is ready when the button is tapped.
TEST_F(DailyVideos, WithoutAVideoTheOfferOnlyTellsSoAndItsCrossCloses) {
  openHome();
  WatchAd2& offer = openFromHome();
  ASSERT_TRUE(app.tap("Scene/Canvas/watchAd2/bg/watch"));
  EXPECT_EQ(opened("noadtxt"), 1);
  // Six seconds is longer than a whole video, so a late payment would show in the count or the
  // coins.
  app.advance(6);
  EXPECT_EQ(offer.videoNum, 0);
  EXPECT_EQ(player().coin, 300);
  ASSERT_TRUE(app.tap("Scene/Canvas/watchAd2/bg/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(onCanvas("watchAd2"), nullptr);
}

// The result is the level of the pack. Level 0 is a real pack, so -1 stands for none.
TEST(DailyVideoBonus, PacksComeWithTheSecondAndTheFifthVideo) {
  EXPECT_EQ(WatchAd2::bonusPack(1), -1);
  EXPECT_EQ(WatchAd2::bonusPack(2), 0);
  EXPECT_EQ(WatchAd2::bonusPack(3), -1);
  EXPECT_EQ(WatchAd2::bonusPack(4), -1);
  EXPECT_EQ(WatchAd2::bonusPack(5), 1);
}

}  // namespace
