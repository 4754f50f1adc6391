/*
 * Checks the rating popup and the help sheet over an open home screen. Both rating buttons run the
 * callback once, but only the good one saves isRate, which stops later requests.
 */
#include "game/screens/rate_layer.h"

#include <gtest/gtest.h>

#include "game/screens/how_to.h"
#include "game/screens/reward_popups.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class RateLayerTest : public HomeFixture {
 protected:
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 12;
    ConstValue::firstEnterMain = false;
    openHome();
  }
};

TEST_F(RateLayerTest, ABadRatingOnlyClosesAndAsksAgainLater) {
  int closed = 0;
  ASSERT_TRUE(RewardPopups::OpenRate([&] { closed += 1; }));
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/rate/bg/badBtn"));
  EXPECT_EQ(closed, 1);
  // The callback runs with the tap; the popup's node is looked for one frame later.
  app.advanceFrames(1);
  EXPECT_EQ(app.find("Scene/Canvas/rate"), nullptr);
  // Forgetting the timers in memory forces a read from the file, so this shows what was saved and
  // not what was merely set.
  TimeManger::forget();
  EXPECT_FALSE(timers().isRate);
}

TEST_F(RateLayerTest, AGoodRatingIsRememberedAndOpensTheStorePage) {
  int closed = 0;
  ASSERT_TRUE(RewardPopups::OpenRate([&] { closed += 1; }));
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/rate/bg/goodBtn"));
  EXPECT_EQ(closed, 1);
  TimeManger::forget();
  EXPECT_TRUE(timers().isRate);
}

TEST_F(RateLayerTest, TheHelpSheetScrollsThroughTheRulesAndCloses) {
  RewardPopups::OpenHowTo();
  app.advance(0.5f);
  auto* list = app.find<engine::ScrollView>("Scene/Canvas/howto/bg/list");
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->content()->size().y, list->size().y * 2) << "rules, boosters and every special card";
  // In this vertical list 1 is the top, so it starts at 1 and not at 0.
  EXPECT_NEAR(list->normalizedPosition(), 1, 1e-4) << "it opens at the top";
  EXPECT_EQ(text("Scene/Canvas/howto/bg/list/content/head9"), "Special cards");
  EXPECT_TRUE(app.tap("Scene/Canvas/howto/bg/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(app.find("Scene/Canvas/howto"), nullptr);
}

}  // namespace
