/*
 * Opens the two reward popups over a running home screen and checks that a box is paid as the
 * popup opens, not when okBtn is tapped. A test passes kinds with amounts, reads the balances,
 * then steps the clock through reveal and close. Coins and lives start at zero, so the expected
 * balances are exactly what was paid.
 */
#include "game/screens/box_reward.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/screens/reward_popups.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class BoxRewardTest : public HomeFixture {
 protected:
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 12;
    player().coin = 0;
    player().life = 0;
    // The record and this flag must be set before openHome, whose first frame already runs the
    // entry sequence.
    ConstValue::firstEnterMain = false;
    openHome();
  }
};

TEST_F(BoxRewardTest, TheWelcomeBackGiftPaysCoinsAndLivesAsItOpens) {
  RewardPopups::OpenWelcomeBack({{RewardKind::COIN, 300}, {RewardKind::LIFE, 2}, {RewardKind::WILD, 1}});
  // Dropping the record in memory makes the next player() read the save, so the amounts below were
  // stored.
  DataManager::forget();
  EXPECT_EQ(player().coin, 300);
  EXPECT_EQ(player().life, 2);
  EXPECT_EQ(player().tool_wild, 0) << "the welcome-back gift pays coins and lives only";
  EXPECT_EQ(text("Scene/Canvas/welcomeBack/root/rewards/reward1/num"), "x300");
  EXPECT_EQ(text("Scene/Canvas/welcomeBack/root/rewards/reward2/num"), "x2");
  app.advance(0.45f);
  EXPECT_FALSE(app.find("Scene/Canvas/welcomeBack/root/rewards/reward1")->active()) << "still in the chest";
  app.advance(0.4f);
  EXPECT_TRUE(app.find("Scene/Canvas/welcomeBack/root/rewards/reward1")->active());
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "300");
  app.advance(1);
  EXPECT_TRUE(app.tap("Scene/Canvas/welcomeBack/root/okBtn"));
  app.advance(0.9f);
  EXPECT_NE(app.find("Scene/Canvas/welcomeBack"), nullptr);
  app.advance(0.2f);
  EXPECT_EQ(app.find("Scene/Canvas/welcomeBack"), nullptr);
}

TEST_F(BoxRewardTest, TheSceneChestPaysCoinsLivesAndWildsAndRunsItsCallbackOnce) {
  int closed = 0;
  RewardPopups::OpenBoxReward({{RewardKind::COIN, 500}, {RewardKind::LIFE, 1}, {RewardKind::UNDO, 4}},
                              [&] { closed += 1; });
  EXPECT_EQ(player().coin, 500);
  EXPECT_EQ(player().life, 1);
  EXPECT_EQ(player().tool_back, 0) << "a box pays coins, lives and wild cards only";
  app.advance(1.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/boxReward/root/okBtn"));
  // A second tap during the closing second must not run the callback again.
  app.tap("Scene/Canvas/boxReward/root/okBtn");
  app.advance(1.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(app.find("Scene/Canvas/boxReward"), nullptr);
}

TEST_F(BoxRewardTest, ABrokenChestTemplateStillPaysItsBox) {
  writePopup("Prefabs/boxReward");
  int closed = 0;
  RewardPopups::OpenBoxReward({{RewardKind::COIN, 500}, {RewardKind::LIFE, 1}}, [&] { closed += 1; });
  EXPECT_EQ(closed, 1);
  DataManager::forget();
  EXPECT_EQ(player().coin, 500);
  EXPECT_EQ(player().life, 1);
}

}  // namespace
