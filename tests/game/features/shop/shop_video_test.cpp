// The shop's free coins for a rewarded video: 1000 coins every time, and a
// badge that invites to the day's first video only.
#include <gtest/gtest.h>

#include "game/features/shop/coin_shop.h"
#include "game/features/videos/videos_fixture.h"
#include "game/state/time_manger.h"

namespace {

// Plays rewarded videos from the shop's video row and checks the coins and the badge around them.
// The fixture prepares level and maps before the home screen opens, and starts the ads before the
// shop tab is tapped. `adsDay` links the two tests: watching sets it to today, which hides the
// badge.
constexpr const char* ROW = "Scene/Canvas/PageView/content/shopPage/shopScroll/content/videoRow/";

class ShopVideo : public videos_test::VideosFixture {
 protected:
  ShopVideo() {
    for (int scene = 0; scene < 2; ++scene) writeMapList(scene);
    player().curlevel = 25;
    StartScene::ReSetMapIndex();
    timers().packDate = app.now();
  }
  void openShop() {
    openHome();
    startAds();
    ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab4"));
    app.advance(1);
  }
  // A missing node and a hidden one both count as no badge.
  bool badge() {
    engine::Node* n = app.find(std::string(ROW) + "adBadge");
    return n && n->activeInHierarchy();
  }
  void watch() {
    ASSERT_TRUE(app.tap(std::string(ROW) + "videoBtn"));
    app.advanceFrames(1);
    watchToTheEnd();
    app.advance(CoinShop::VIDEO_PAY_DELAY + 0.05f);
  }
};

TEST_F(ShopVideo, EveryVideoPaysAThousandAndOnlyTheDaysFirstWearsTheBadge) {
  openShop();
  EXPECT_TRUE(badge());
  const int32_t coins = player().coin;
  watch();
  // Checked before the reward is claimed, so the coins come from the video and not from the popup.
  EXPECT_EQ(player().coin, coins + CoinShop::FREE_COINS);
  claimReward();
  app.advanceFrames(1);
  EXPECT_FALSE(badge()) << "the day's first video was watched";
  EXPECT_EQ(TimeManger::LoadData().adsDay, TimeManger::today()) << "saved";
  app.advance(2.1f);  // the next video loads
  watch();
  EXPECT_EQ(player().coin, coins + 2 * CoinShop::FREE_COINS) << "the coins come every time";
}

TEST_F(ShopVideo, TheBadgeIsBackTheNextDay) {
  timers().adsDay = TimeManger::today();
  openShop();
  EXPECT_FALSE(badge());
  // Yesterday's number stands in for a day gone by; the shop is then opened again to show the
  // badge anew.
  timers().adsDay = TimeManger::today() - 1;
  openShop();
  EXPECT_TRUE(badge());
}

}  // namespace
