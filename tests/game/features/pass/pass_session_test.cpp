// The season pass played through the real screens: a level-25 player wins
// two levels, opens the pass on the level reached, claims it, buys the gold
// pass (as the store's grant does it) and the next level deals three more
// cards; the last day of the month counts down to midnight on the popup.
#include <gtest/gtest.h>

#include <sstream>

#include "game/features/videos/game_ad3_card.h"
#include "game/frame/event_manager.h"
#include "game/services/device_region.h"
#include "game/session_autoplay.h"
#include "game/table/game_control.h"
#include "pass_fixture.h"

namespace {

using pass_test::PassFixture;

class PassSessionTest : public PassFixture {
 protected:
  PassSessionTest() { DeviceRegion::setOverride("US"); }
};

TEST_F(PassSessionTest, TwoWinsReachALevelThatIsClaimedThenTheGoldPassDealsThreeMoreCards) {
  for (int level = 25; level <= 28; ++level) writeLevel(level);
  player().coin = 20000;
  openAt(25);  // the season's check: the pass is open in this run
  std::ostringstream output;
  SessionAutoplay session(2, false, output);
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  session.run(app.app());
  ASSERT_EQ(session.levelsPlayed(), 2) << output.str();
  TimeManger::forget();
  EXPECT_EQ(timers().passExp, 6) << "two wins of 3";

  ASSERT_TRUE(buttonShown());
  EXPECT_TRUE(passButton()->find("dot")->activeInHierarchy()) << "the first level is ready";
  GoldPass& pass = openPass();
  app.advance(0.6f + 5.2f);
  EXPECT_EQ(timers().passLv, 1);
  ASSERT_TRUE(app.tap(freeCell(pass, 1).btnClaim->path()));
  claimReward();
  ASSERT_EQ(opened("BuyGoldPass2"), 1) << "the gold pass is offered after the claim";

  timers().buyGoldPass = true;  // the store's grant, saved before it is confirmed
  TimeManger::SetTimeInfo();
  EventManager::Instance().TriggerEvent(EventManager::ON_BUY_GOLDPASS);
  app.advance(3);
  EXPECT_TRUE(shown(goldCell(pass, 1).btnClaim));

  ASSERT_TRUE(app.loadScene("GameScene"));
  app.advance(4);
  // The pre-level video offer may come first: turned down, the level's own tools follow.
  for (const auto& child : app.find("Scene/Canvas")->children())
    if (auto* offer = child->getComponent<GameAd3Card>()) app.tap(offer->closeBtn->path());
  app.advance(4);
  ASSERT_NE(ConstValue::gameControl, nullptr);
  EXPECT_EQ(ConstValue::gameControl->drawCards().size(), 1u + 3u) << "the level's one card and the gold pass's three";
}

class PassLastDayTest : public PassFixture {
 protected:
  PassLastDayTest() : PassFixture(pass_test::at(2026, 12, 31, 23, 0, 5)) {}
};

TEST_F(PassLastDayTest, TheLastDayCountsToMidnightThenHides) {
  openAt(25);
  GoldPass& pass = openPass();
  auto* day = pass.text_day.as<engine::Text>();
  EXPECT_EQ(day->text(), "59:55");
  app.advance(1);
  EXPECT_EQ(day->text(), "59:54");
  app.advance(3595);
  EXPECT_FALSE(day->activeInHierarchy()) << "the month is over";
}

class PassDaysTest : public PassFixture {
 protected:
  PassDaysTest() : PassFixture(pass_test::at(2026, 12, 24)) {}
};

TEST_F(PassDaysTest, BeforeTheLastDayThePopupCountsDays) {
  openAt(25);
  EXPECT_EQ(openPass().text_day.as<engine::Text>()->text(), "7 days");
}

}  // namespace
