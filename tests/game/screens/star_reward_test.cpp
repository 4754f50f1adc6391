/*
 * Follows the star chest through its states. It starts at status 0, opens by itself after about a
 * second if there are 20 stars (1), is collected (2), and can be opened once more for a video (3).
 * Only the first opening takes stars, and rewards are saved at the moment of opening, before
 * anything is collected.
 */
#include "game/screens/star_reward.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/screens/reward_popups.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class StarRewardTest : public HomeFixture {
 protected:
  // Sets the balances before the home screen opens, because its labels show them; 100 coins and
  // zero lives and boosters are the base of the sums below.
  void openWith(int stars) {
    writeMapList(0);
    player().curlevel = 12;
    player().stars = stars;
    player().coin = 100;
    player().life = 0;
    player().tool_add5 = 0;
    ConstValue::firstEnterMain = false;
    openHome();
    RewardPopups::OpenStarChest();
    app.advanceFrames(1);
  }
  // Searches anew on each call and returns null once the popup has gone, so it also serves as the
  // check for closing.
  StarReward* chest() {
    engine::Node* popup = app.find("Scene/Canvas/starReward");
    return popup ? popup->getComponent<StarReward>() : nullptr;
  }
  bool tapOk() { return app.tap("Scene/Canvas/starReward/root/okBtn"); }
};

TEST_F(StarRewardTest, BelowTwentyStarsItSaysHowManyAreMissingAndTheButtonCloses) {
  openWith(19);
  ASSERT_NE(chest(), nullptr);
  EXPECT_EQ(text("Scene/Canvas/starReward/root/detailTxt"), "Collect 1 more Stars to open the chest!");
  // Longer than a chest with enough stars needs to open, so status 0 means it will not open, not
  // that it is still waiting.
  app.advance(1.5f);
  EXPECT_EQ(chest()->status, 0);
  EXPECT_EQ(player().coin, 100);
  EXPECT_TRUE(tapOk());
  app.advanceFrames(1);
  EXPECT_EQ(chest(), nullptr);
  EXPECT_EQ(player().stars, 19);
}

TEST_F(StarRewardTest, TwentyThreeStarsOpenItOnceForStarsAndOnceMoreForAVideo) {
  openWith(23);
  ASSERT_NE(chest(), nullptr);
  EXPECT_FALSE(app.find("Scene/Canvas/starReward/root/detailTxt")->active());
  // Just before the opening; the next 0.1 s crosses it. Then 100 + 500 = 600 coins and 23 - 20 = 3
  // stars.
  app.advance(0.95f);
  EXPECT_EQ(player().coin, 100) << "the chest is still falling";
  app.advance(0.1f);
  EXPECT_EQ(chest()->status, 1);
  EXPECT_EQ(player().coin, 600);
  EXPECT_EQ(player().life, 1);
  EXPECT_EQ(player().tool_add5, 1);
  EXPECT_EQ(player().stars, 3);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/starCheckBtn/starTxt"), "3/20");
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "600");
  DataManager::forget();
  EXPECT_EQ(player().coin, 600) << "saved as the chest opened";
  EXPECT_EQ(player().stars, 3);

  // The button needs this time after the opening before it can be tapped.
  app.advance(1.2f);
  EXPECT_TRUE(tapOk()) << "collect";
  EXPECT_EQ(chest()->status, 2);
  app.advance(1.8f);
  EXPECT_EQ(text("Scene/Canvas/starReward/root/okBtn/Text"), "Open again");
  EXPECT_TRUE(app.find("Scene/Canvas/starReward/root/closeBtn")->active());
  chest()->onCompleteCallBack();  // the advertising service: the video was watched
  // The chest falls again before it pays, and 600 + 500 = 1100.
  app.advance(0.1f + 1.05f);
  EXPECT_EQ(chest()->status, 3);
  EXPECT_EQ(player().coin, 1100);
  EXPECT_EQ(player().life, 2);
  EXPECT_EQ(player().tool_add5, 2);
  EXPECT_EQ(player().stars, 3) << "the second opening takes no stars";
  app.advance(1.2f);
  EXPECT_TRUE(tapOk());
  app.advanceFrames(1);
  EXPECT_EQ(chest(), nullptr);
}

TEST_F(StarRewardTest, TheVideoOfferWithoutAVideoOnlyTellsSoAndTheCrossCloses) {
  openWith(20);
  // Covers both the fall of about 1 s and the 1.2 s until the button is ready.
  app.advance(2.3f);
  ASSERT_TRUE(tapOk());
  app.advance(1.8f);
  ASSERT_EQ(chest()->status, 2);
  EXPECT_TRUE(tapOk());  // no video on this platform: the notice, and nothing paid
  app.advance(1.5f);
  // Still the 100 + 500 of the first opening.
  EXPECT_EQ(player().coin, 600);
  EXPECT_TRUE(app.tap("Scene/Canvas/starReward/root/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(chest(), nullptr);
}

}  // namespace
