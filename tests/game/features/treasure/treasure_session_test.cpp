// The treasure event played through the real screens: a level-41 player's
// won balloons fly to the button, a bought time item makes the next start
// cost 85 %, and when the clock passes the event the next run settles the
// balloons left for 20 coins each.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "game/features/treasure/treasure_home.h"
#include "game/features/treasure/treasure_rules.h"
#include "game/frame/utils.h"
#include "game/screens/home_fixture.h"
#include "game/screens/my_reward.h"
#include "game/services/device_region.h"
#include "game/session_autoplay.h"

namespace {

// Day 26 of the event that starts on 9 February 2026.
const engine::DateTime START = engine::DateTime::fromDate(2026, 3, 7, 10, 0, 0, engine::DateTimeKind::Local);

class TreasureSessionTest : public home_test::HomeFixture {
 protected:
  TreasureSessionTest() : HomeFixture(HeadlessOptions{.start = START}) {
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;
    engine::Prefs::global().setInt("new_active", 1);
    engine::Prefs::global().setInt(TreasureRules::ROUND_PREF, 50);
    DeviceRegion::setOverride("US");
    engine::LocalClock::setSource([offset = offset_] {
      return START.addSeconds((engine::App::exists() ? engine::App::current().gameTime() : 0.0) + *offset);
    });
  }
  ~TreasureSessionTest() override { engine::LocalClock::useSystemClock(); }

  engine::Node* treasureButton() { return ConstValue::main->featureButton(TreasureHome::BUTTON); }
  void tapWhenUp(const std::string& path) {
    app.advance(0.7f);
    ASSERT_TRUE(app.tap(path)) << path;
    app.advanceFrames(2);
  }
  std::shared_ptr<double> offset_ = std::make_shared<double>(0);
};

TEST_F(TreasureSessionTest, BalloonsFlyTradeForCheaperStartsAndTheRestIsSettledWhenTheEventEnds) {
  player().curlevel = 41;
  player().life = 0;
  player().coin = 5000;
  DataManager::SetGameData();
  timers().treasureData->diamondNum = 30;  // the win popup credited the level's 3
  TimeManger::SetTimeInfo();
  StartScene::ReSetMapIndex();
  ConstValue::GetDiamondNum = 3;
  ConstValue::playNext = false;
  openHome();
  app.advance(0.6f);
  EXPECT_EQ(opened("diamond"), 3) << "the won balloons are in flight";
  app.advance(1.2f);
  EXPECT_EQ(opened("diamond"), 0);

  ASSERT_TRUE(app.tap(treasureButton()->path()));
  tapWhenUp("Scene/Canvas/Treasure/bg/scroll/content/item2/buyBtn");  // ten minutes at 85 %
  tapWhenUp("Scene/Canvas/CostOffTip/bg/okbtn");
  tapWhenUp("Scene/Canvas/Treasure/bg/closeBtn");
  EXPECT_EQ(timers().treasureData->diamondNum, 10);

  ASSERT_TRUE(app.tap("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn"));
  EXPECT_EQ(player().coin, 5000 - 1275) << "85 % of level 41's 1,500";
  app.advance(1);
  EXPECT_EQ(app.app().scenes().currentName(), "GameScene");

  // Two days on, a new run: the event is over and its balloons are settled.
  *offset_ += 2 * 86400;
  ConstValue::netDayOfYear = 0;
  DataManager::forget();
  TimeManger::forget();
  ASSERT_TRUE(app.loadScene(MainScene::NAME));
  app.advanceFrames(1);
  EXPECT_FALSE(treasureButton()->activeInHierarchy());
  ASSERT_EQ(opened("TreasureEnd2"), 1);
  tapWhenUp("Scene/Canvas/TreasureEnd2/bg/okbtn");
  DataManager::forget();
  TimeManger::forget();
  EXPECT_EQ(player().coin, 5000 - 1275 + 200);
  EXPECT_EQ(timers().treasureData->diamondNum, 0);
  EXPECT_TRUE(timers().treasureData->isOver);
}

TEST_F(TreasureSessionTest, TheSessionCollectsTheSettlementAndCountsItsCoins) {
  writeLevel(41);
  *offset_ += 2 * 86400;  // the event's end
  player().curlevel = 41;
  player().coin = 5000;
  DataManager::SetGameData();
  timers().treasureData->diamondNum = 10;
  TimeManger::SetTimeInfo();
  std::ostringstream output;
  SessionAutoplay session(1, false, output);
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  session.run(app.app());
  ASSERT_EQ(session.levelsPlayed(), 1) << output.str();
  EXPECT_NE(output.str().find(R"("treasure":200)"), std::string::npos) << output.str();
  TimeManger::forget();
  EXPECT_EQ(timers().treasureData->diamondNum, 0);
}

}  // namespace
