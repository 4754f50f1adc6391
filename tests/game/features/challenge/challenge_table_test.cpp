// The challenge table: the target strip following the real plays, draws and
// undos, frozen once the target is met, and the three result popups.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/features/challenge/target_complete.h"
#include "game/table/booster_bar.h"
#include "game/table/game_control.h"
#include "game/table/rules/challenge_config.h"
#include "game/table/rules/map_data.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

// Plays a small three-card challenge board in different orders and compares the target strip with
// the table's own history and with the result popup that follows. start() writes the map, sets the
// challenge state and loads the scene; play(), draw() and undo() then act through taps and wait
// for the table to settle. The order of plays decides the outcome: 0, 1, 2 meets the target, while
// a draw in between breaks the streak. start() must run first, as the other helpers look up nodes
// of the loaded scene.
constexpr int C = CardColor::Club, S = CardColor::Spade, H = CardColor::Heart, D = CardColor::Diamond;

class ChallengeTableTest : public ::testing::Test {
 protected:
  // A 7 of hearts, an 8 of spades and a 7 of diamonds side by side over a
  // pile of black 6s: red, black, red is the target, and played in that
  // order the whole board.
  GameControl& start() {
    // Neighbouring ranks follow each other, so 7, 8, 7 can be played from a 6. After a draw in the
    // middle, the order 0, 2, 1 still clears the board: 7, then the drawn 6, then 7 and 8.
    const MapData map = level({card(0, 7, H, -220, 200), card(1, 8, S, 0, 200), card(2, 7, D, 220, 200)}, 3,
                              {fixedDraw(0, S, 6), fixedDraw(1, C, 6), fixedDraw(2, S, 6)});
    t.levels.write("challenge_maps/map1.json", mapDataToJson(map).dump());
    auto roots = engine::Resources::global().roots();
    // Placed in front, so this map1.json is found before the game's own file. Both this and the
    // cache clearing have to come before the scene loads.
    roots.insert(roots.begin(), t.levels.root());
    engine::Resources::global().setRoots(roots);
    engine::Resources::global().clearCache();
    GameData& data = DataManager::GetGameData();
    data.curlevel = 30;
    data.challengeLevel = 1;
    data.coin = 5000;
    // The scene is loaded directly, without the start popup whose play button otherwise turns on
    // the challenge and chooses its data. The strip takes its targets from this data, so it must
    // be set before loadScene().
    ConstValue::isChallenge = true;
    ConstValue::undoCost = 200;
    ConstValue::windCost = 300;
    ConstValue::add5Cost = 400;
    auto target = std::make_shared<ChallengeData>();
    target->level = "1-1";
    target->cost = 200;
    target->target = {{ColorType::Red, 0}, {ColorType::Black, 0}, {ColorType::Red, 0}};
    target->txt = targetText(target->target);
    ConstValue::challengeData = target;
    t.app.loadScene(ChallengeLevel::GAME_SCENE);
    EXPECT_TRUE(t.untilIdle());
    return t.gc();
  }
  ChallengeMgr& tracker() { return *t.app.find("Scene/Canvas/challengeStrip")->getComponent<ChallengeMgr>(); }
  // A failed ASSERT in a void helper leaves only the helper, and the calling test runs on. The
  // first failure reported is therefore the one to look at.
  void play(int key) {
    ASSERT_TRUE(t.tap(t.gc().view(key))) << key;
    // The last card ends the level instead.
    if (t.gc().endTime < 0) {
      ASSERT_TRUE(t.untilIdle());
    }
  }
  void draw() {
    ASSERT_TRUE(t.tap(t.gc().drawCards().back()));
    ASSERT_TRUE(t.untilIdle());
  }
  void undo() {
    ASSERT_TRUE(t.press(t.gc().boosterBar().undoBtn));
    ASSERT_TRUE(t.untilIdle());
  }
  // Counts the icons whose first child, the tick, is active.
  int ticks() {
    int n = 0;
    for (const engine::NodeRef& icon : tracker().targetNodes) n += icon->children().front()->active() ? 1 : 0;
    return n;
  }
  // The winning and losing popups are different nodes with the same component, so the name passed
  // in tells them apart.
  TargetComplete* result(const char* name) {
    engine::Node* popup = t.app.find(std::string("Scene/Canvas/") + name);
    return popup ? popup->getComponent<TargetComplete>() : nullptr;
  }
  static bool crossed(const engine::NodeRef& mark) { return mark.as<engine::Image>()->sprite() == TargetComplete::CROSS; }

  TableFixture t;
};

TEST_F(ChallengeTableTest, TheStripFollowsPlaysDrawsAndUndos) {
  start();
  EXPECT_EQ(tracker().targetNum, 3);
  // The history starts with one entry of progress 0, the state before any play, so the first undo
  // has a value to go back to.
  EXPECT_EQ(tracker().undoList(), (std::vector<int32_t>{0}));
  play(0);
  EXPECT_EQ(tracker().curTargetIndex(), 1);
  EXPECT_EQ(ticks(), 1);
  undo();
  EXPECT_EQ(tracker().curTargetIndex(), 0) << "the undo takes the tick back";
  EXPECT_EQ(ticks(), 0);
  play(0);
  draw();
  EXPECT_EQ(tracker().curTargetIndex(), 0) << "a draw breaks the streak";
  undo();
  EXPECT_EQ(tracker().curTargetIndex(), 1) << "undoing the draw gives it back";
  // The strip's history must grow and shrink together with the table's. If it missed a move, an
  // undo would bring back the progress of a different one.
  EXPECT_EQ(tracker().undoList().size(), t.gc().model().undoList().size()) << "one entry per history entry";
  // The streak goes on from the progress of 1 that the undo restored, so black and then red
  // complete it.
  play(1);
  play(2);
  EXPECT_TRUE(tracker().targetComplete());
}

TEST_F(ChallengeTableTest, TheBoardAndTheTargetDoneOpenTheWinningResult) {
  start();
  play(0);
  play(1);
  play(2);
  ASSERT_TRUE(tracker().targetComplete());
  EXPECT_TRUE(TableFixture::cuePlaying("shell_collect"));
  t.app.advance(ChallengeMgr::ICONS_OUT + 0.8f);
  for (const engine::NodeRef& icon : tracker().targetNodes) EXPECT_FLOAT_EQ(icon->scale().x, 0) << "the icons pulse out";
  EXPECT_TRUE(tracker().removeTxt->active());
  EXPECT_FLOAT_EQ(tracker().removeTxt->scale().x, 1) << "and the text pops in";
  TargetComplete* popup = result("TargetComplete");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(crossed(popup->gouImage1));
  EXPECT_FALSE(crossed(popup->gouImage2));
  std::string shown = popup->showText.as<engine::Text>()->text();
  std::replace(shown.begin(), shown.end(), '\n', ' ');  // broken into lines to fit the panel
  EXPECT_EQ(shown, "Play a red card, then a black card, then a red card in a streak!");
}

TEST_F(ChallengeTableTest, TheBoardWithoutTheTargetLosesTheLevel) {
  start();
  play(0);
  // The draw sets the progress from 1 back to 0. Cards 2 and 1, red then black, bring it only to 2
  // of 3 when the board runs out.
  draw();
  play(2);
  play(1);
  ASSERT_FALSE(tracker().targetComplete());
  t.app.advance(1.2f);
  TargetComplete* popup = result("TargetLose");
  ASSERT_NE(popup, nullptr);
  // The first mark stands for the target and the second for the board, so a cleared board with a
  // missed target crosses only the first.
  EXPECT_TRUE(crossed(popup->gouImage1));
  EXPECT_FALSE(crossed(popup->gouImage2));
  ASSERT_TRUE(t.app.tap(popup->closeBtn->path()));
  t.app.advance(1);
  EXPECT_NE(t.app.find("Scene/Canvas/loselayer"), nullptr) << "close, too, runs the lose flow after a cleared board";
}

TEST_F(ChallengeTableTest, GivingUpAsksFirstAndItsCloseLetsPlayGoOn) {
  GameControl& gc = start();
  play(0);
  gc.ExitGame();  // the quit button of the settings menu, or the give-up button of an empty pile
  t.app.advance(0.5f);
  TargetComplete* popup = result("TargetLose");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(crossed(popup->gouImage1));
  EXPECT_TRUE(crossed(popup->gouImage2));
  // With cards still on the board, close only dismisses the question. The OK button below is what
  // gives the level up.
  ASSERT_TRUE(t.app.tap(popup->closeBtn->path()));
  t.app.advance(0.5f);
  EXPECT_EQ(result("TargetLose"), nullptr);
  EXPECT_EQ(t.app.find("Scene/Canvas/loselayer"), nullptr) << "play goes on";
  // Asking a second time shows that the dismissed popup does not block a later one.
  gc.ExitGame();
  t.app.advance(0.5f);
  ASSERT_NE(result("TargetLose"), nullptr);
  ASSERT_TRUE(t.app.tap(result("TargetLose")->okBtn->path()));
  t.app.advance(1);
  EXPECT_NE(t.app.find("Scene/Canvas/loselayer"), nullptr);
}

}  // namespace
