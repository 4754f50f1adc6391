/*
 * Checks the reward popup from the credit to the claim, on the home screen and on the game table.
 * Opening a reward credits and saves it at once; the claim only plays the flight of the coins,
 * counts the shown balance up and finally calls back. The tests therefore compare the stored
 * record with the visible counter, which may lag behind it, and use the count of callbacks to tell
 * when the popup has finished.
 */
#include "game/screens/my_reward.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/frame/reward_popup.h"
#include "game/table/game_control.h"
#include "home_fixture.h"
#include "game/table/table_fixture.h"

namespace {

using home_test::HomeFixture;

const RewardList COINS_AND_LIVES{{RewardKind::COIN, 1234}, {RewardKind::LIFE, 2}};

class MyRewardTest : public HomeFixture {
 protected:
  // The known start of 100 coins and no lives is what later totals such as 1334 build on. It has
  // to be set before the screen opens, so that the counter shows it.
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 5;
    player().coin = 100;
    player().life = 0;
    ConstValue::firstEnterMain = false;
    openHome();
  }
  // Null when no popup came up or its node carries no MyReward. The callback adds to received, so
  // a test can tell a missing call from a repeated one.
  MyReward* open(const RewardList& rewards) {
    RewardPopup::open(rewards, [this] { received += 1; });
    engine::Node* popup = app.find("Scene/Canvas/reward");
    return popup ? popup->getComponent<MyReward>() : nullptr;
  }
  engine::Node* entry(MyReward& reward, int i) { return reward.rewardLists[static_cast<size_t>(i)].get(); }
  std::string shownCoins() { return text("Scene/Canvas/topBg/coinBg/Text"); }
  int received = 0;
};

// Up to three entries share one centred row, 200 apart. Four and five split into rows at y 180 and
// -80, as 2 + 2 and 3 + 2. Six has no arrangement of its own, and every entry lands on the centre.
TEST(MyRewardLayout, EntriesByTheirCount) {
  const struct {
    int n;
    std::vector<engine::Vec2> at;
  } cases[] = {
      {1, {{0, 60}}},
      {2, {{-100, 60}, {100, 60}}},
      {3, {{-200, 60}, {0, 60}, {200, 60}}},
      {4, {{-100, 180}, {100, 180}, {-100, -80}, {100, -80}}},
      {5, {{-200, 180}, {0, 180}, {200, 180}, {-100, -80}, {100, -80}}},
      {6, {{0, 60}, {0, 60}, {0, 60}, {0, 60}, {0, 60}, {0, 60}}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < c.n; ++i) EXPECT_EQ(MyReward::entryPosition(i, c.n), c.at[static_cast<size_t>(i)]) << c.n << ":" << i;
}

TEST_F(MyRewardTest, CoinsAndLivesStandSideBySideAndAreSavedBeforeTheClaim) {
  MyReward* reward = open(COINS_AND_LIVES);
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->rewardLists.size(), 2u);
  EXPECT_EQ(entry(*reward, 0)->position(), (engine::Vec2{-100, 60}));
  EXPECT_EQ(entry(*reward, 1)->position(), (engine::Vec2{100, 60}));
  EXPECT_EQ(entry(*reward, 0)->find<engine::Text>("Text")->text(), "+1,234");
  EXPECT_EQ(entry(*reward, 1)->find<engine::Text>("Text")->text(), "+2");
  EXPECT_EQ(entry(*reward, 0)->find<engine::Image>("icon")->sprite(), "Reward/tool1");
  // The record is read again from the file, so the reward survives a game closed before the claim.
  DataManager::forget();
  EXPECT_EQ(player().coin, 1334) << "the file holds the reward before any claim";
  EXPECT_EQ(player().life, 2);
}

TEST_F(MyRewardTest, TheClaimCountsTheHomeBalanceUpByATenthOfTheCoinsPerCoin) {
  ASSERT_NE(open(COINS_AND_LIVES), nullptr);
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/reward/claimBtn"));
  app.tap("Scene/Canvas/reward/claimBtn");  // a second tap changes nothing
  app.advance(0.25f);
  EXPECT_EQ(shownCoins(), "100") << "the counter starts from the balance before the reward";
  EXPECT_EQ(app.find("Scene/Canvas")->children().back()->name(), "flyCoin") << "the coins fly over the top bar";
  // A tenth of 1234 is 123 in whole coins, so the counter goes 100, 223, 346. Ten such steps would
  // end at 1330; the last landing shows the stored 1,334 instead, and the lost remainder is made
  // up.
  app.advance(0.1f + 0.1f + 0.7f);
  EXPECT_EQ(shownCoins(), "223");
  app.advance(0.1f);
  EXPECT_EQ(shownCoins(), "346");
  app.advance(0.85f);
  EXPECT_EQ(shownCoins(), "1,334") << "the tenth coin lands on the stored balance";
  EXPECT_EQ(received, 0) << "the top bar slides away first";
  // The callback waits until the top bar is back in place and the popup is gone.
  app.advance(0.5f);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(app.find("Scene/Canvas/reward"), nullptr);
  EXPECT_EQ(app.find("Scene/Canvas/topBg")->position(), (engine::Vec2{0, 640}));
}

TEST_F(MyRewardTest, AnUnknownKindShowsItsPictureAndCreditsNothing) {
  // A copy from before the opening, because any credit would already be made by the time open
  // returns.
  const GameData before = player();
  MyReward* reward = open({{7, 3}});
  ASSERT_NE(reward, nullptr);
  // The picture's number is one above the kind, so kind 7 asks for tool8 even though nothing is
  // credited for it.
  EXPECT_EQ(entry(*reward, 0)->find<engine::Image>("icon")->sprite(), "Reward/tool8");
  EXPECT_EQ(entry(*reward, 0)->find<engine::Text>("Text")->text(), "+3");
  EXPECT_EQ(player().coin, before.coin);
  EXPECT_EQ(player().life, before.life);
  EXPECT_EQ(player().tool_wild, before.tool_wild);
  EXPECT_EQ(player().tool_back, before.tool_back);
  EXPECT_EQ(player().tool_add5, before.tool_add5);
  app.advance(0.5f);
  app.tap("Scene/Canvas/reward/claimBtn");
  app.advance(0.2f + 0.8f + 0.1f);
  EXPECT_EQ(app.find("Scene/Canvas/reward"), nullptr) << "no flight: it closes after its entries left";
  EXPECT_EQ(received, 1);
}

TEST_F(MyRewardTest, BoostersAreCreditedToTheirOwnCounts) {
  // Three different amounts, so that two counts swapped by mistake would show.
  open({{RewardKind::WILD, 1}, {RewardKind::UNDO, 2}, {RewardKind::ADD5, 3}});
  EXPECT_EQ(player().tool_wild, 1);
  EXPECT_EQ(player().tool_back, 2);
  EXPECT_EQ(player().tool_add5, 3);
}

TEST_F(MyRewardTest, WithoutItsPopupARewardIsPaidAllTheSame) {
  // The bare node has no MyReward to run a claim, so the reward must be paid, saved and reported
  // at once.
  writePopup("Prefabs/reward");  // a template without the popup's behaviour
  RewardPopup::open(COINS_AND_LIVES, [this] { received += 1; });
  EXPECT_EQ(received, 1);
  DataManager::forget();
  EXPECT_EQ(player().coin, 1334);
  EXPECT_EQ(player().life, 2);
}

TEST(MyRewardOnTheTable, TheCoinsFlyToTheGameScreensCounter) {
  table_test::TableFixture t;
  t.start(table_test::level({table_test::card(0, 2, CardColor::Spade, 0, 0)}, 2,
                            {table_test::fixedDraw(1, CardColor::Heart, 7)}),
          12);
  t.untilIdle();
  GameControl& gc = *ConstValue::gameControl;
  // Read before the reward opens, since opening it already changes the stored balance.
  const int32_t before = DataManager::GetGameData().coin;
  int received = 0;
  RewardPopup::open({{RewardKind::COIN, 300}}, [&] { received += 1; });
  t.app.advance(0.3f);
  ASSERT_TRUE(t.app.tap("Scene/Canvas/reward/claimBtn"));
  t.app.advance(0.25f);
  EXPECT_FALSE(t.app.find("Scene/Canvas/reward/bg")->active()) << "only the coins are left on the screen";
  // The table's counter holds the full 300 a quarter of a second after the claim, while the
  // callback is checked only once the flight has had time to end.
  EXPECT_EQ(gc.boosterBar().coinNum, before + 300);
  t.app.advance(2.5f);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(t.app.find("Scene/Canvas/reward"), nullptr);
}

}  // namespace
