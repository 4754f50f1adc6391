/*
 * Checks the map's single video offer, which pays one kind of reward set by a number on the map.
 * Some tests create the popup and tell it its reward themselves; others win a level and let the
 * home screen open the right offer when the map marker lands. Payment is checked in memory and in
 * the save file before the reward popup is claimed.
 */
#include "game/features/videos/watch_ad.h"

#include <gtest/gtest.h>

#include "game/features/videos/videos_fixture.h"

namespace {

class MapVideos : public videos_test::VideosFixture {
 protected:
  // The player has just won `won` with three stars; the next button carries `reward`.
  void wonBefore(int won, int reward) {
    // The list ends at the level just won, so wonBefore(6, 103) makes seven entries with 103 in
    // the last and puts the player on level 7. All of this must be set before openHome().
    std::vector<int> rewards(static_cast<size_t>(won + 1), 0);
    rewards[static_cast<size_t>(won)] = reward;
    writeMapList(0, rewards);
    player().curlevel = won + 1;
    ConstValue::playNext = true;
    ConstValue::starNum = 3;
  }
  // The single offer, told its reward as the map tells it.
  WatchAd& openOffer(int mapType) {
    engine::Node* popup = Utils::instantiateOnCanvas(MapVideoOffer::TEMPLATE);
    auto* offer = popup->getComponent<WatchAd>();
    // The offer takes a number counted from one and keeps a type counted from zero: map type 103
    // is passed as 3 and becomes reward type 2, four undos.
    offer->SetReward(mapType - LevelScroll::DAILY_VIDEO_REWARD);
    app.advance(0.6f);
    return *offer;
  }
  void watch() {
    ASSERT_TRUE(app.tap("Scene/Canvas/watchAd/bg/watch"));
    watchToTheEnd();
    app.advance(0.1f);  // the reward follows the video by 0.1 s
  }
};

TEST_F(MapVideos, EachMapTypePaysItsKindForAWatchedVideo) {
  struct Case {
    int mapType;
    // A pointer to the member lets one loop read a different field of the player for each case.
    int32_t GameData::*field;
    const char* saved;  // the field in the save file
    int32_t gained;
    const char* icon;
    const char* status;
  };
  const Case cases[] = {
      {101, &GameData::coin, "coin", 1500, "videos/offer_coin1500", "coin1500"},
      {102, &GameData::tool_add5, "tool_add5", 1, "videos/offer_add5", "add5"},
      {103, &GameData::tool_back, "tool_back", 4, "videos/offer_undo4", "undo"},
      {104, &GameData::tool_wild, "tool_wild", 1, "videos/offer_wild", "wild"},
      {105, &GameData::life, "life", 1, "videos/offer_life", "life"},
      {106, &GameData::coin, "coin", 1000, "videos/offer_coin1000", "coin1000"},
  };
  player().curlevel = 25;
  openHome();
  startAds();
  for (const Case& c : cases) {
    // Rewards add up over the loop, and both 101 and 106 pay coins, so each case compares the gain
    // and not the total.
    const int32_t before = player().*c.field;
    WatchAd& offer = openOffer(c.mapType);
    EXPECT_EQ(offer.iconImage.as<engine::Image>()->sprite(), c.icon) << c.mapType;
    EXPECT_EQ(WatchAd::statusOf(offer.rewardType), std::string(c.status)) << c.mapType;
    watch();
    EXPECT_EQ(player().*c.field - before, c.gained) << c.mapType;
    EXPECT_EQ(table_test::savedGameData()[c.saved], player().*c.field) << "saved before the popup shows it";
    EXPECT_EQ(onCanvas("watchAd"), nullptr) << "the offer closes with its reward";
    claimReward();
    app.advance(1.2f);  // the next video loads
  }
}

// SetReward() is never called here, so the popup has to fall back on its own default.
TEST_F(MapVideos, AnOfferNotToldItsRewardPaysAThousandCoins) {
  player().curlevel = 25;
  openHome();
  startAds();
  Utils::instantiateOnCanvas(MapVideoOffer::TEMPLATE);
  app.advance(0.6f);
  watch();
  EXPECT_EQ(player().coin, 1000);
}

TEST_F(MapVideos, TheSingleOfferOpensAsTheMarkerLandsToldItsReward) {
  wonBefore(6, 103);
  openHome();
  // These waits add up to 3.15 s, just before the marker lands. The next 0.1 s reaches 3.25 s, so
  // the offer must open within that short window.
  app.advance(0.5f + 2.2f + 0.45f);
  EXPECT_EQ(onCanvas("watchAd"), nullptr) << "the marker is still on its way";
  app.advance(0.1f);
  engine::Node* popup = onCanvas("watchAd");
  ASSERT_NE(popup, nullptr) << "open as the marker lands, before the start button's bounce ends";
  EXPECT_EQ(popup->getComponent<WatchAd>()->rewardType, 2);
  EXPECT_EQ(popup->find<engine::Image>("bg/icon")->sprite(), "videos/offer_undo4");
  app.advance(2);
  EXPECT_EQ(opened("watchAd"), 1) << "the end of the advance opens it no second time";
}

// Map type 100 leads to the daily offer instead of the single one. The wait is again 3.25 s, and
// two more seconds show that it opens only once.
TEST_F(MapVideos, TheDailyOfferOpensAsTheMarkerLandsOnItsButton) {
  wonBefore(6, 100);
  openHome();
  app.advance(0.5f + 2.2f + 0.55f);
  EXPECT_EQ(opened("watchAd2"), 1);
  EXPECT_EQ(opened("watchAd"), 0);
  app.advance(2);
  EXPECT_EQ(opened("watchAd2"), 1);
}

// The map types 101 to 106 give kinds 0 to 5. Numbers on either side, such as 7 and -1, still pay
// coins, so a watched video never ends with an empty reward.
TEST(MapVideoKinds, AnUnknownKindPaysTheThousandCoins) {
  EXPECT_EQ(WatchAd::rewardOf(2), (RewardList{{RewardKind::UNDO, 4}}));
  EXPECT_EQ(WatchAd::rewardOf(7), (RewardList{{RewardKind::COIN, 1000}}));
  EXPECT_EQ(WatchAd::rewardOf(-1), (RewardList{{RewardKind::COIN, 1000}}));
}

}  // namespace
