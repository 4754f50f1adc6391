// The wheel on the home screen: the free spin credited as it starts, the
// turn to the drawn segment, the reward on top at 3.3 s, and the video spin
// above level 17.
#include "game/features/spin/spin_layer.h"

#include <gtest/gtest.h>

#include "game/features/spin/spin_wheel.h"
#include "game/screens/home_fixture.h"
#include "game/screens/my_reward.h"
#include "game/state/reward_kinds.h"

namespace {

using home_test::HomeFixture;

// Spins the wheel on a real home screen and follows one reward from the draw to the record, the
// turn and the popup. The tap draws `rewardNo` and pays at once; the popup later only displays
// what was paid. Tests therefore look up the segment through `rewardNo`, reload the record to
// prove the save, and check that claiming adds nothing. The level given to `openWheel` decides
// whether a video spin follows the free one.
constexpr const char* WHEEL = "Scene/Canvas/spin";

class SpinTest : public HomeFixture {
 protected:
  SpinTest() {
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;
  }
  // Level and coins are saved and the map index reset before the home screen opens, so it starts
  // from them. The returned reference is good only until the wheel closes.
  SpinLayer& openWheel(int level) {
    player().curlevel = level;
    player().coin = 100;
    DataManager::SetGameData();
    StartScene::ReSetMapIndex();
    openHome();
    MainScene::openPopup(SpinLayer::TEMPLATE);
    app.advance(0.7f);  // "bg" has popped in
    return *app.find(WHEEL)->getComponent<SpinLayer>();
  }
  bool tapSpin() { return app.tap(std::string(WHEEL) + "/bg/spinBtn"); }
  // Returns null while no reward popup is open, which the tests use to check its timing.
  MyReward* reward() {
    engine::Node* popup = app.find("Scene/Canvas/reward");
    return popup ? popup->getComponent<MyReward>() : nullptr;
  }
  // What the drawn segment pays, as the record holds it.
  int32_t balanceOf(int32_t kind) { return *Rewards::field(player(), kind); }
  // The first wait lets the popup become tappable; the three seconds after it cover its closing
  // and what the wheel does next.
  void claim() {
    app.advance(1);
    ASSERT_NE(reward(), nullptr);
    ASSERT_TRUE(app.tap(reward()->claimBtn->path()));
    app.advance(3);
  }
};

TEST_F(SpinTest, TheFreeSpinIsCreditedAsItStartsAndShownOnTopWhenTheWheelStops) {
  SpinLayer& wheel = openWheel(17);
  // A copy, not a reference, so it keeps the balances from before the spin.
  const GameData before = player();
  ASSERT_TRUE(tapSpin());
  const SpinSegment& segment = SpinWheel::TABLE[static_cast<size_t>(wheel.rewardNo)];
  // Drops the record in memory, so the balance read next comes from the save and not from what the
  // spin left behind.
  DataManager::forget();
  EXPECT_EQ(balanceOf(segment.kind), *Rewards::field(const_cast<GameData&>(before), segment.kind) + segment.amount)
      << "saved before the wheel turns";
  EXPECT_TRUE(wheel.spinning());

  // The tap itself may succeed or be refused; the check fails only if it lands and the wheel is no
  // longer turning.
  EXPECT_FALSE(tapSpin() && !wheel.spinning()) << "no second spin while it turns";
  app.tap(std::string(WHEEL) + "/bg/closeBtn");
  app.advance(SpinLayer::TURN_TIME + 0.05f);
  EXPECT_NE(app.find(WHEEL), nullptr) << "no close while it turns";
  // For segment 2 the turn is 2160 + 90 + 22.5 = 2272.5 degrees, and with the full turns dropped
  // the wheel rests at -112.5.
  EXPECT_FLOAT_EQ(wheel.panObj->rotation(), SpinWheel::kept(-SpinWheel::turnFor(wheel.rewardNo)));
  EXPECT_EQ(reward(), nullptr);
  // The clock is already 0.05 s past the stop. This wait ends 0.05 s before the reward is due and
  // the next 0.1 s ends 0.05 s after it, which brackets the moment.
  app.advance(SpinLayer::REWARD_AFTER_STOP - 0.1f);
  EXPECT_EQ(reward(), nullptr) << "the reward waits 0.3 s after the stop";
  app.advance(0.1f);
  ASSERT_NE(reward(), nullptr);
  EXPECT_GT(reward()->node()->siblingIndex(), app.find(WHEEL)->siblingIndex()) << "above the wheel";
  EXPECT_EQ(reward()->rewardDicts, (RewardList{{segment.kind, segment.amount}}));

  const int32_t credited = balanceOf(segment.kind);
  claim();
  EXPECT_EQ(balanceOf(segment.kind), credited) << "the popup only shows it";
  EXPECT_EQ(app.find(WHEEL), nullptr) << "level 17 closes after the free spin";
}

TEST_F(SpinTest, AboveLevel17TheWheelOffersAVideoSpinThatTheGiveUpForfeits) {
  // Level 18 is the first above the limit; the test before covers 17, where the wheel closes
  // instead.
  SpinLayer& wheel = openWheel(18);
  ASSERT_TRUE(tapSpin());
  app.advance(SpinLayer::TURN_TIME + SpinLayer::REWARD_AFTER_STOP);
  claim();
  ASSERT_NE(app.find(WHEEL), nullptr);
  EXPECT_TRUE(wheel.isVideo);
  EXPECT_TRUE(wheel.giveUp->activeInHierarchy());
  EXPECT_TRUE(wheel.handObj->activeInHierarchy());
  EXPECT_EQ(wheel.spinBtn.as<engine::Image>()->sprite(), wheel.videoSp);
  EXPECT_NEAR(wheel.panObj->rotation(), 0, 1e-3) << "turned back to 0 within the second";

  const GameData before = player();
  ASSERT_TRUE(tapSpin());  // the desktop has no video: its notice, and no spin
  EXPECT_FALSE(wheel.spinning());
  ASSERT_TRUE(app.tap(wheel.giveUp->path()));
  app.advanceFrames(1);
  EXPECT_EQ(app.find(WHEEL), nullptr);
  EXPECT_EQ(player(), before) << "nothing more paid";
}

TEST_F(SpinTest, TheVideoSpinPaysOnceAndThenTheWheelCloses) {
  SpinLayer& wheel = openWheel(45);
  ASSERT_TRUE(tapSpin());
  app.advance(SpinLayer::TURN_TIME + SpinLayer::REWARD_AFTER_STOP);
  claim();
  ASSERT_TRUE(wheel.isVideo);
  ASSERT_TRUE(tapSpin());
  // Taken after the tap, which starts no spin here, so the difference measured is the callback's
  // payment alone.
  const GameData before = player();
  // Calls the video's completion directly in place of a watched video. It draws a new segment, so
  // `rewardNo` must be read after it.
  wheel.onCompleteCallBack();
  const SpinSegment& segment = SpinWheel::TABLE[static_cast<size_t>(wheel.rewardNo)];
  DataManager::forget();
  EXPECT_EQ(balanceOf(segment.kind), *Rewards::field(const_cast<GameData&>(before), segment.kind) + segment.amount)
      << "saved in the reward's frame";
  const GameData paid = player();
  wheel.onCompleteCallBack();
  EXPECT_EQ(player(), paid) << "a second reward pays nothing";
  app.advance(0.1f);
  EXPECT_FALSE(wheel.giveUp->activeInHierarchy());
  app.advance(SpinLayer::TURN_TIME + SpinLayer::REWARD_AFTER_STOP);
  claim();
  EXPECT_EQ(app.find(WHEEL), nullptr) << "closed after the video spin";
  EXPECT_EQ(player(), paid);
}

TEST_F(SpinTest, AVideoRewardAfterTheWheelClosedDoesNothing) {
  SpinLayer& wheel = openWheel(45);
  ASSERT_TRUE(app.tap(std::string(WHEEL) + "/bg/closeBtn"));
  const GameData before = player();
  // Closing removes the node only at the frame's end, so `wheel` can still be used here but not
  // after the next advance.
  wheel.onCompleteCallBack();  // the wheel is gone at the end of this frame
  EXPECT_EQ(player(), before);
  app.advanceFrames(1);
  EXPECT_EQ(app.find(WHEEL), nullptr);
}

}  // namespace
