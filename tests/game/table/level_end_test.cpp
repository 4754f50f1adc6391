// The end of a level on the game screen: the score bar and its stars, the
// win sequence with its timings and pile burn, the level-complete show, the
// first level's direct return, the give-up paths and the challenge branch.
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets.h"
#include "game/frame/player_stats.h"
#include "game/frame/utils.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::FRAME;
using table_test::level;
using table_test::TableFixture;

constexpr int S = CardColor::Spade, H = CardColor::Heart, C = CardColor::Club;

// A 6 on the opening 7, with `pileLeft` more cards under the opening one.
MapData oneMatch(int pileLeft) { return level({card(0, 6, S, 0, 0)}, pileLeft + 1, {fixedDraw(pileLeft, H, 7)}); }

// Plays the one card and runs frames until the win sequence starts; its start time.
double winByTheOneCard(TableFixture& t) {
  // The checks here are EXPECT rather than ASSERT because ASSERT may only be used in a function
  // that returns void, and this one returns the start time.
  EXPECT_TRUE(t.untilIdle());
  EXPECT_TRUE(t.tap(t.gc().gameCards()[0]));
  EXPECT_TRUE(t.gc().boardCleared());
  while (!ConstValue::playNext) t.app.advanceFrames(1);
  // The loop above steps one frame at a time, so this time is at most one frame later than the
  // real start. Tests that measure from it need that much tolerance.
  return t.now();
}

// Popups are looked up under the game screen's own node, so this needs the screen to be alive. The
// result is null when no such popup is there.
engine::Node* popup(TableFixture& t, const char* name) { return t.gc().node()->find(name); }

// A null root or a path without a text gives "<missing>", so a comparison fails with a readable
// value instead of following a null pointer.
std::string textOf(engine::Node* root, const char* path) {
  auto* text = root ? root->find<engine::Text>(path) : nullptr;
  return text ? text->text() : "<missing>";
}

TEST(GameControlLevelEnd, TheBoardClearedWaitsBeforeTheWinAndBlocksInput) {
  TableFixture t;
  GameControl& gc = t.start(oneMatch(0), 12);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  EXPECT_TRUE(gc.panel->active());
  // The two advances bracket the wait: at 0.78 s the flag is still down, at 0.82 s it must be up.
  t.app.advance(0.78f);
  EXPECT_FALSE(ConstValue::playNext);
  t.app.advance(0.04f);
  EXPECT_TRUE(ConstValue::playNext);
  for (engine::NodeRef* button : {&gc.boosterBar().wildBtn, &gc.boosterBar().add5Btn, &gc.exitGame, &gc.boosterBar().undoBtn})
    EXPECT_FALSE((*button)->active());
}

TEST(GameControlLevelEnd, AnEmptyPileReachesTheLevelCompleteShowAfterSixtyFiveHundredths) {
  TableFixture t;
  // With no cards left over, the pile holds only the opening 7, so nothing burns and the show can
  // follow the win directly.
  GameControl& gc = t.start(oneMatch(0), 12);
  const double start = winByTheOneCard(t);
  EXPECT_EQ(gc.model().counters.totalMatchNum, 1 + 5);
  EXPECT_EQ(gc.model().counters.scoreNum, 1 + 10);
  while (!gc.levelEnd().logo->active()) t.app.advanceFrames(1);
  // Both times are read on frame boundaries, so they can differ from the exact 0.65 s by up to a
  // frame.
  EXPECT_NEAR(t.now() - start, 0.65, FRAME + 1e-6);
  EXPECT_TRUE(TableFixture::cuePlaying("levelcomplete"));
  EXPECT_TRUE(gc.levelEnd().caidai1->active());
  t.app.advance(0.35f);
  EXPECT_TRUE(gc.levelEnd().firework01->active());
  EXPECT_TRUE(gc.levelEnd().firework02->active());
}

TEST(GameControlLevelEnd, ThreePileCardsBurnFromTheTopAndPayFortyFiveCoinsAndThirtyPoints) {
  TableFixture t;
  // The pile has four cards. Index 3 is the opening 7, which leaves indices 0 to 2 to burn.
  GameControl& gc = t.start(oneMatch(3), 12);
  const double start = winByTheOneCard(t);
  // A reference, so each later check reads the live counters and not a copy taken at the start of
  // the win.
  const TableCounters& c = gc.model().counters;
  ASSERT_EQ(c.totalMatchNum, 1 + 5);  // the match, then the win
  ASSERT_EQ(c.scoreNum, 1 + 10);
  // advanceTo counts from gc.startTime while start is an absolute time, hence the subtraction. The
  // extra frame lets the step due at that moment run first.
  t.advanceTo(start - gc.startTime + 0.2 + FRAME);
  EXPECT_EQ(c.totalMatchNum, 6 + 20);  // the top card, index 2, first
  t.advanceTo(start - gc.startTime + 0.35 + FRAME);
  // The burns come 0.15 s apart and pay less each time: 20, then 15, then 10, together 45. The
  // total climbs from 6 to 26, 41 and 51.
  EXPECT_EQ(c.totalMatchNum, 6 + 20 + 15);
  t.advanceTo(start - gc.startTime + 0.5 + FRAME);
  EXPECT_EQ(c.totalMatchNum, 6 + 45);
  EXPECT_EQ(c.scoreNum, 11 + 30);
  // Index 0 is the last card to burn, and by now it has begun to fade.
  EXPECT_LT(gc.drawCards()[0]->node()->groupAlpha(), 1);
  EXPECT_FALSE(gc.levelEnd().logo->active());
  t.advanceTo(start - gc.startTime + 1.1 + FRAME);
  EXPECT_TRUE(gc.levelEnd().logo->active());
}

TEST(GameControlLevelEnd, ScoresLightTheirStarsOnTheBar) {
  TableFixture t;
  GameControl& gc = t.start(oneMatch(0), 12);
  struct Case {
    int score;
    int stars;
  };
  // The scores sit on both sides of each star's threshold: 48 and 49, 72 and 73, 95 and 96. They
  // only rise, because every case continues on the same table and bar.
  for (const Case c : {Case{48, 0}, Case{49, 1}, Case{72, 1}, Case{73, 2}, Case{95, 2}, Case{96, 3}}) {
    gc.model().counters.scoreNum = c.score;
    gc.levelEnd().updataScore(0.2f);
    // Waits a little longer than the 0.2 s given to updataScore, so the bar has reached its end
    // value before it is read.
    t.app.advance(0.25f);
    EXPECT_EQ(gc.levelEnd().starNum, c.stars) << c.score;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(gc.levelEnd().starImages[static_cast<size_t>(i)].as<engine::Image>()->sprite(), i < c.stars ? "ui/star" : "ui/star_empty")
          << c.score << " star " << i + 1;
    EXPECT_FLOAT_EQ(gc.levelEnd().scoreBar.as<engine::Image>()->fillAmount(), static_cast<float>(c.score) / 100) << c.score;
  }
  // A score above 100 must not overfill the bar: 130 still gives a fill of 1.
  gc.model().counters.scoreNum = 130;
  gc.levelEnd().updataScore(0);
  t.app.advanceFrames(2);
  EXPECT_FLOAT_EQ(gc.levelEnd().scoreBar.as<engine::Image>()->fillAmount(), 1);
}

TEST(GameControlLevelEnd, TheTeachingLevelsHandThreeStarsToTheWinPopup) {
  struct Case {
    int level;
    int stars;
  };
  // Levels 2 and 9 hand over three stars whatever the score, while level 10 with the same board
  // gets one. The popup's star line follows at 50 a star: 150, 150 and 50.
  for (const Case c : {Case{2, 3}, Case{9, 3}, Case{10, 1}}) {
    TableFixture t;
    GameControl& gc = t.start(oneMatch(0), c.level);
    winByTheOneCard(t);
    EXPECT_LT(gc.levelEnd().starNum, 3) << c.level;  // the score alone lights fewer
    // The logo takes 0.65 s to appear after the win starts and the popup follows 3 s later, with
    // one frame to spare.
    t.app.advance(0.65f + 3.0f + FRAME);
    engine::Node* win = popup(t, "winlayer");
    ASSERT_TRUE(win) << c.level;
    EXPECT_EQ(ConstValue::starNum, c.stars) << c.level;
    EXPECT_EQ(textOf(win, "bg/panel/starLine/Text"), std::to_string(50 * c.stars)) << c.level;
    EXPECT_FALSE(gc.levelEnd().logo->active());
    EXPECT_FALSE(gc.panel->active());
  }
}

TEST(GameControlLevelEnd, WinningLevelOneAdvancesAndLeavesWithoutAPopup) {
  TableFixture t;
  GameControl& gc = t.start(oneMatch(0), 1);
  // The reference turns false once the screen is destroyed, so it can be tested after that point,
  // when gc itself may no longer be used.
  const engine::ComponentRef<GameControl> first(&gc);
  winByTheOneCard(t);
  for (int i = 0; i < 60 * 6 && first; ++i) {
    t.app.advanceFrames(1);
    // The frame just run may have removed the screen, and popup() searches through it, so the
    // reference is checked again before the search.
    if (first) {
      ASSERT_FALSE(popup(t, "winlayer"));
    }
  }
  EXPECT_FALSE(first);  // the level's screen has gone
  EXPECT_EQ(DataManager::GetGameData().curlevel, 2);
  EXPECT_EQ(DataManager::GetGameData().coin, 0);
  // The new level must be in the saved data too, not only in memory.
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 2);
  const PlayerStats stats = PlayerStats::read();
  EXPECT_EQ(stats.won, 1) << "level 1 counts among the levels won";
  EXPECT_EQ(stats.streak, 1);
}

// The give-up confirmation's button, once it has popped in.
void confirmGiveUp(TableFixture& t, const char* confirmation, const char* button) {
  t.app.advance(0.6f);
  engine::Node* popupRoot = popup(t, confirmation);
  // A failed ASSERT leaves only this helper. The calling test carries on with its own checks.
  ASSERT_TRUE(popupRoot) << confirmation;
  engine::Node* giveUp = popupRoot->find(button);
  ASSERT_TRUE(giveUp);
  ASSERT_TRUE(t.app.tap(giveUp->path()));
}

TEST(GameControlLevelEnd, GivingUpWithNothingWonReturnsWithoutAPopupOrCoins) {
  TableFixture t;
  // The 2 does not play on the 7, so no match is made and there are no winnings to pay out.
  GameControl& gc = t.start(level({card(0, 2, S, 0, 0)}, 2, {fixedDraw(1, H, 7)}), 12);
  const engine::ComponentRef<GameControl> screen(&gc);
  ASSERT_TRUE(t.untilIdle());
  gc.ExitGame();
  confirmGiveUp(t, "quitlayer", "continueBtn");
  for (int i = 0; i < 60 && screen; ++i) {
    t.app.advanceFrames(1);
    if (screen) {
      ASSERT_FALSE(popup(t, "loselayer"));
    }
  }
  EXPECT_FALSE(screen);
  EXPECT_EQ(DataManager::GetGameData().coin, 0);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 12);
}

TEST(GameControlLevelEnd, GivingUpAfterAMatchPaysThroughTheLosePopup) {
  TableFixture t;
  // The 6 plays on the 7 and earns one coin. The 2 then stays on the table, so the board is not
  // cleared and the level can still be given up.
  GameControl& gc = t.start(level({card(0, 6, S, -100, 0), card(1, 2, C, 100, 0)}, 3, {fixedDraw(2, H, 7)}), 12);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_TRUE(t.untilIdle());
  gc.ExitGame();
  confirmGiveUp(t, "quitlayer", "continueBtn");
  t.app.advanceFrames(2);
  engine::Node* lose = popup(t, "loselayer");
  ASSERT_TRUE(lose);
  EXPECT_FALSE(popup(t, "quitlayer"));
  EXPECT_EQ(textOf(lose, "bg/panel/totalLine/Text"), "1");
  EXPECT_EQ(DataManager::GetGameData().coin, 1);
  EXPECT_EQ(StorageUtil::LoadData().coin, 1);
}

TEST(GameControlLevelEnd, KeepingOnPlayingLeavesTheBoardAsItWas) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 2, S, 0, 0)}, 2, {fixedDraw(1, H, 7)}), 12);
  ASSERT_TRUE(t.untilIdle());
  gc.ExitGame();
  t.app.advance(0.6f);
  // In this confirmation adsBtn is the button that keeps the game going, while continueBtn gives
  // up.
  ASSERT_TRUE(t.app.tap(popup(t, "quitlayer")->find("adsBtn")->path()));
  t.app.advanceFrames(2);
  EXPECT_FALSE(popup(t, "quitlayer"));
  // One of the two pile cards was dealt as the opening card, so one must still be there.
  EXPECT_EQ(gc.drawCards().size(), 1u);
  EXPECT_TRUE(t.tap(gc.drawCards().back()));  // the table takes taps again
}

TEST(GameControlLevelEnd, ARunningStreakAsksWithItsOwnConfirmation) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 2, S, 0, 0)}, 2, {fixedDraw(1, H, 7)}), 40);
  TimeManger::GetTimeInfo().winCount = 3;
  ASSERT_TRUE(t.untilIdle());
  gc.ExitGame();
  confirmGiveUp(t, "quitStreak", "bg/continueBtn");
  // Giving up takes the streak from 3 to 1, not to 0, and the next line checks that the saved copy
  // agrees.
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, 1);
  EXPECT_EQ(TimeManger::LoadData().winCount, 1);
}

TEST(GameControlLevelEnd, AChallengeWithoutItsResultPopupStillEnds) {
  // A result popup that cannot show (a template without its controller)
  // runs its action at once: a target not reached goes to the lose popup.
  TableFixture t;
  // Set before the table starts, so the level runs as a challenge from the beginning.
  ConstValue::isChallenge = true;
  t.levels.write("templates/challenge/TargetLose.json", R"({"name": "TargetLose"})");
  t.levels.write("challenge_maps/map1.json", mapDataToJson(oneMatch(0)).dump());
  GameControl& gc = t.start(oneMatch(0), 30);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  // The same 0.8 s wait that follows any cleared board, plus a frame for the branch to run.
  t.app.advance(0.8f + FRAME);
  EXPECT_TRUE(popup(t, "loselayer"));
  // Unlike a normal level, where this flag is up by now, the failed challenge does not start the
  // win sequence.
  EXPECT_FALSE(ConstValue::playNext);
}

}  // namespace
