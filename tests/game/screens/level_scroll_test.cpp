/*
 * Drives the home screen's level strip: which scene it builds, where the marker stands, and the
 * timed advance after a win. A test writes the map lists and sets the player, timers and
 * ConstValue flags first, because openHome runs the entry sequence in its first frame. After that
 * it moves the clock to chosen moments of the advance and reads nodes, labels and balances. Later
 * tests cover the step from a scene's chest to the next scene or to champion mode, and the strip's
 * own scrolling.
 */
#include "game/screens/level_scroll.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class LevelScrollTest : public HomeFixture {
 protected:
  // The player has just won level `won` (the home screen opens with the advance).
  void wonLevel(int won, int stars) {
    // The record already holds the next level, as after a real win. playNext makes the screen show
    // `won` first and then move the marker on, so call this before openHome.
    player().curlevel = won + 1;
    ConstValue::playNext = true;
    ConstValue::starNum = stars;
    ConstValue::firstEnterMain = false;
  }
  engine::Node* button(int level) { return ui("levelScroll/content/lv" + std::to_string(level)); }
  engine::Node* marker() { return ui("levelScroll/content/lvTip"); }
  engine::Vec2 startScale() { return ui("startBtn")->scale(); }
};

TEST_F(LevelScrollTest, LevelTwentyOnSceneOneIsItsFirstButtonWithTheMarker) {
  writeMapList(1);
  player().curlevel = 20;
  timers().mapIndex = 1;
  openHome();
  EXPECT_EQ(map().scene, 1);
  // startLv is one below the first button's level: 19 + 1 gives button 20 at index 0.
  EXPECT_EQ(map().startLv, 19);
  EXPECT_EQ(map().levelCount, 31);
  ASSERT_NE(button(20), nullptr);
  EXPECT_EQ(map().btnLists.front().get(), button(20));
  EXPECT_EQ(marker()->position().x, button(20)->position().x);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "20");
}

TEST_F(LevelScrollTest, AnIndexBehindTheLevelShowsTheLevelsSceneWithoutChangingIt) {
  writeMapList(1);
  player().curlevel = 25;
  timers().mapIndex = 0;
  openHome();
  EXPECT_EQ(map().scene, 1);
  // The strip follows the level, but the stored index moves on only when a scene's chest has
  // closed, so opening the map must not touch it.
  EXPECT_EQ(timers().mapIndex, 0);
  EXPECT_EQ(marker()->position().x, button(25)->position().x);
}

TEST_F(LevelScrollTest, TheStarFlightWaitsByTheStarsBeforeTheStartButtonBounces) {
  const struct {
    int stars;
    // The wait is 1.3 s plus 0.3 s a star, so three stars take 1.3 + 0.9 = 2.2 s. The two-star
    // tests below use 1.9 s by the same rule.
    float wait;
  } cases[] = {{0, 1.3f}, {1, 1.6f}, {3, 2.2f}};
  for (const auto& c : cases) {
    writeMapList(0);
    wonLevel(5, c.stars);
    openHome();
    // The advance begins half a second after opening. For three stars the button is checked at
    // 2.65 s, still at rest, and at 2.8 s, already widened.
    app.advance(0.5f + c.wait - 0.05f);
    EXPECT_EQ(startScale().x, 1.0f) << c.stars << " stars: still waiting";
    app.advance(0.15f);
    EXPECT_GT(startScale().x, 1.0f) << c.stars << " stars: the squash began";
  }
}

TEST_F(LevelScrollTest, TheAdvanceMovesTheMarkerPaysTheButtonAndFreesTheScreen) {
  // Index k of the list is level k + 1 in scene 0, so the 1 at index 6 belongs to level 7.
  writeMapList(0, {0, 0, 0, 0, 0, 0, 1});  // level 7 pays 200 coins
  wonLevel(6, 3);
  player().coin = 10;
  player().stars = 4;
  openHome();
  EXPECT_EQ(marker()->position().x, button(6)->position().x) << "the level just won is shown first";
  EXPECT_TRUE(ui("levelScroll/content/lv7/reward")->active());
  EXPECT_FALSE(ui("levelScroll/content/lv6/done")->active()) << "the level just won is still the current one";
  EXPECT_TRUE(app.find("Scene/Canvas/panel")->active()) << "input waits for the advance";
  // The three-star wait ends at 2.7 s and the marker needs about half a second more, so at 3.3 s
  // it has arrived but the start button is still bouncing. The stored balance is paid by now; the
  // coin label is read later.
  app.advance(0.5f + 2.2f + 0.6f);
  EXPECT_EQ(marker()->position().x, button(7)->position().x);
  EXPECT_TRUE(ui("levelScroll/content/lv6/done")->active()) << "the marker left it done";
  EXPECT_EQ(player().coin, 210) << "paid at once";
  EXPECT_EQ(player().stars, 7) << "three stars reached the chest";
  app.advance(2);
  EXPECT_FALSE(app.find("Scene/Canvas/panel")->active());
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "210");
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "7");
}

TEST_F(LevelScrollTest, AnUnknownRewardTypePaysNothingAndTheAdvanceGoesOn) {
  writeMapList(1, {0, 8});  // level 21 carries the unknown type 8
  writePopup("Prefabs/rate");
  player().curlevel = 21;
  timers().mapIndex = 1;
  wonLevel(20, 2);
  player().coin = 10;
  openHome();
  app.advance(5);
  EXPECT_EQ(player().coin, 10);
  EXPECT_EQ(map().m_curRewardType, 8);
  EXPECT_EQ(opened("rate"), 1) << "the advance ended in the rating request of level 21";
}

TEST_F(LevelScrollTest, TheSceneChestOpensTheNextScene) {
  std::vector<int> rewards(20, 0);
  // Level 20 belongs to two scenes: it is index 19 here and index 0 of scene 1, which is why
  // button(20) exists again after the change.
  rewards[19] = LevelScroll::CHEST_REWARD;  // level 20, the scene's last button
  writeMapList(0, rewards);
  writeMapList(1);
  wonLevel(19, 1);
  player().coin = 0;
  player().life = 0;
  openHome();
  EXPECT_EQ(map().scene, 0);
  // Start delay, one-star wait, marker move, button bounce, and then two seconds for the chest
  // popup to open.
  app.advance(0.5f + 1.6f + 0.5f + 1.0f + 2.0f);
  EXPECT_EQ(player().coin, 500) << "the chest's box is paid as its popup opens";
  EXPECT_EQ(timers().mapIndex, 0) << "the next scene waits for the chest";
  EXPECT_TRUE(app.tap("Scene/Canvas/boxReward/root/okBtn"));
  // The popup takes about a second to close, and its callback then moves the index and builds the
  // next scene.
  app.advance(1.0f + 1.2f);
  EXPECT_EQ(timers().mapIndex, 1);
  EXPECT_EQ(map().scene, 1) << "the next scene is built";
  EXPECT_EQ(player().coin, 500) << "the chest's box: 500 coins, a life and a wild card";
  EXPECT_EQ(player().life, 1);
  EXPECT_EQ(player().tool_wild, 1);
  EXPECT_NE(button(20), nullptr);
}

TEST_F(LevelScrollTest, ChampionModeFollowsTheLastScene) {
  player().curlevel = 2400;
  player().championLevel = 7;
  // The last scene has index 27, so 28 stands for the champion map behind it.
  timers().mapIndex = 28;
  openHome();
  EXPECT_TRUE(ConstValue::isChamption);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "7");
  EXPECT_EQ(dynamic_cast<engine::Image*>(ui("startBtn"))->sprite(), map().champBtnSp);
  EXPECT_FALSE(ui("levelScroll/content")->active()) << "no strip in champion mode";
}

TEST_F(LevelScrollTest, TheLastScenesChestTurnsTheMapIntoChampionMode) {
  // This scene has 101 buttons; with level 2400 at index 100, its first button is level 2300.
  std::vector<int> rewards(101, 0);
  rewards[100] = LevelScroll::CHEST_REWARD;  // level 2400
  writeMapList(27, rewards);
  timers().mapIndex = 27;
  wonLevel(2399, 2);
  player().championLevel = 1;
  timers().winCount = 8;  // past the streak's last step: no streak popup in the way
  openHome();
  app.advance(0.5f + 1.9f + 0.5f + 1.0f + 2.0f);
  EXPECT_TRUE(app.tap("Scene/Canvas/boxReward/root/okBtn"));
  app.advance(1.0f + 1.2f);
  EXPECT_EQ(timers().mapIndex, 28);
  EXPECT_TRUE(ConstValue::isChamption);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "1");
  EXPECT_EQ(dynamic_cast<engine::Image*>(ui("startBtn"))->sprite(), map().champBtnSp);
}

TEST_F(LevelScrollTest, AChampionWinShowsTheNewCountAndKeepsTheChampionFace) {
  player().curlevel = 2400;
  // The champion count is already raised to 8, while curlevel stays at 2400, so the label has to
  // go back to 7 until the advance is over.
  player().championLevel = 8;
  timers().mapIndex = 28;
  ConstValue::playNext = true;
  ConstValue::starNum = 2;
  ConstValue::firstEnterMain = false;
  openHome();
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "7") << "the level just won first";
  app.advance(5);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lvText"), "8");
  EXPECT_EQ(dynamic_cast<engine::Image*>(ui("startBtn"))->sprite(), map().champBtnSp);
}

TEST_F(LevelScrollTest, TheMarkerLeansWhenItsButtonScrollsOutOfView) {
  writeMapList(0);
  player().curlevel = 10;
  openHome();
  app.advance(2);
  auto* strip = dynamic_cast<engine::ScrollView*>(ui("levelScroll"));
  strip->setNormalizedPosition(1);  // far past the marker
  // The lean is worked out as frames run, so one frame has to pass after the jump.
  app.advanceFrames(1);
  EXPECT_LT(marker()->rotation(), 0);
  EXPECT_GE(marker()->rotation(), -LevelScroll::MAX_LEAN);
}

TEST_F(LevelScrollTest, AfterADragTheStripRestsFiveSecondsThenGlidesBack) {
  writeMapList(0);
  player().curlevel = 15;
  openHome();
  app.advance(2);
  auto* strip = dynamic_cast<engine::ScrollView*>(ui("levelScroll"));
  // Taken after two seconds, when the strip has come to rest at the marker, so it is the position
  // to return to.
  const float resting = strip->normalizedPosition();
  strip->beginDrag();
  strip->dragBy({400, 0});
  strip->endDrag();
  const float dragged = strip->normalizedPosition();
  ASSERT_NE(dragged, resting);
  // Just under the five-second pause the position must be exactly unchanged. The next two seconds
  // leave about 1.8 s for the glide, which is compared with a tolerance.
  app.advance(4.8f);
  EXPECT_EQ(strip->normalizedPosition(), dragged) << "the pause";
  app.advance(2);
  EXPECT_NEAR(strip->normalizedPosition(), resting, 0.02f) << "back to the marker";
}

}  // namespace
