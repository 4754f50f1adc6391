/*
 * Follows the win streak on the home screen: its countdown button, its popup and the hold it puts
 * on the map's advance. A streak is two stored values, a step count and the stamp at which its
 * period began, and -1 in both means that none is running. Tests set these values, open the home
 * screen and step through the popup's animation. After a win the popup comes first and the advance
 * waits until it is closed; without a popup the advance goes on alone. TimeManger::forget drops
 * the records in memory so that the next read shows what was saved.
 */
#include "game/screens/win_streak.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/screens/streak_timer.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

// Three days in seconds, 3 * 86400. periodLeft subtracts the time left from it to place the start
// stamp in the past.
constexpr int64_t PERIOD = 259200;

class WinStreakTest : public HomeFixture {
 protected:
  WinStreakTest() {
    writeMapList(1);
    timers().mapIndex = 1;
    // Cleared so that the screen does not treat this as the first visit.
    ConstValue::firstEnterMain = false;
  }
  // The player has just won level `won`; the streak stood at `count` after the win.
  void wonLevel(int won, int count) {
    // The player stands on the level after the one won: winning 31 means being on 32.
    player().curlevel = won + 1;
    timers().winCount = count;
    ConstValue::playNext = true;
    ConstValue::starNum = 1;
  }
  // A period with `left` seconds to run.
  void periodLeft(int64_t left) { timers().winStreakTime = TimeManger::nowStamp() - (PERIOD - left); }
  engine::Node* popup() { return app.find("Scene/Canvas/winstreak"); }
  engine::Node* dot(int step) { return app.find("Scene/Canvas/winstreak/bg/bar/dot" + std::to_string(step)); }
  // Milestones are numbered from 1 here. A missing node counts as not reached, so the call also
  // works with the popup closed.
  bool reached(int milestone) {
    engine::Node* done = app.find("Scene/Canvas/winstreak/bg/list/column/reward" + std::to_string(milestone) + "/done");
    return done && done->active();
  }
  std::string buttonTime() { return text("Scene/Canvas/PageView/content/mapPage/mainUi/streakBtn/time/Text"); }
  bool buttonShown() { return ui("streakBtn")->active(); }
  // The advance's start button bounce: the map went on past the streak.
  bool advanceWentOn() { return ui("startBtn")->scale().x != 1.0f; }
};

// The two largest units are shown and the rest is cut off: 3700 s is 1 h 1 min 40 s and reads 01h
// 01m. The larger unit starts only above its full size, so exactly 3600 s still reads as 60
// minutes and 86400 s as 24 hours.
TEST(StreakTimerFormat, DaysHoursOrMinutesBySize) {
  const struct {
    int64_t left;
    const char* text;
  } cases[] = {{125, "02m 05s"}, {3700, "01h 01m"}, {90000, "01d 01h"}, {3600, "60m 00s"}, {86400, "24h 00m"}, {0, "00m 00s"}};
  for (const auto& c : cases) EXPECT_EQ(StreakTimer::format(c.left), c.text) << c.left;
}

// Steps 1, 3, 6 and 7 carry the milestones with index 0 to 3. Index 0 is a real milestone, so a
// plain step is told by the absence of a result and not by zero.
TEST(WinStreakRules, MilestonesAndTheStepAfterAWin) {
  EXPECT_EQ(WinStreak::milestoneOf(1), 0);
  EXPECT_EQ(WinStreak::milestoneOf(3), 1);
  EXPECT_EQ(WinStreak::milestoneOf(6), 2);
  EXPECT_EQ(WinStreak::milestoneOf(7), 3);
  for (int plain : {2, 4, 5}) EXPECT_FALSE(WinStreak::milestoneOf(plain)) << plain;
  EXPECT_EQ(WinStreak::stepAfterWin(-1), -1) << "no streak runs";
  EXPECT_EQ(WinStreak::stepAfterWin(0), 1);
  EXPECT_EQ(WinStreak::stepAfterWin(7), 8);
  EXPECT_EQ(WinStreak::stepAfterWin(8), 8) << "the step after the last stays";
}

TEST_F(WinStreakTest, TheButtonReadsTheTimeLeft) {
  const struct {
    int64_t left;
    const char* text;
  } cases[] = {{125, "02m 05s"}, {3700, "01h 01m"}, {90000, "01d 01h"}};
  for (const auto& c : cases) {
    player().curlevel = 35;
    timers().winCount = 2;
    periodLeft(c.left);
    openHome();
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(buttonTime(), c.text) << c.left;
  }
}

TEST_F(WinStreakTest, TheCountdownTicksAndEndsTheStreakAtZero) {
  player().curlevel = 35;
  timers().winCount = 4;
  periodLeft(3);
  openHome();
  EXPECT_EQ(buttonTime(), "00m 03s");
  app.advance(1.05f);
  EXPECT_EQ(buttonTime(), "00m 02s");
  // 3.15 s in total, past the three seconds that were left.
  app.advance(2.1f);
  EXPECT_FALSE(buttonShown());
  // Forces the next read to come from storage.
  TimeManger::forget();
  EXPECT_EQ(timers().winCount, -1) << "saved: the streak is over";
  EXPECT_EQ(timers().winStreakTime, -1);
}

TEST_F(WinStreakTest, AClockSetBackBeforeThePeriodEndsItAtOnce) {
  player().curlevel = 35;
  timers().winCount = 3;
  // A start ten minutes in the future would otherwise give more than a full period.
  timers().winStreakTime = TimeManger::nowStamp() + 600;
  openHome();
  EXPECT_FALSE(buttonShown());
  TimeManger::forget();
  EXPECT_EQ(timers().winStreakTime, -1);
  EXPECT_EQ(timers().winCount, -1);
}

TEST_F(WinStreakTest, ReopeningTheHomeScreenShowsTheTrueTimeLeft) {
  player().curlevel = 35;
  timers().winCount = 1;
  periodLeft(7200);
  openHome();
  EXPECT_EQ(buttonTime(), "02h 00m");
  app.advance(1830);
  // Leaving for another scene makes the home screen build its button again.
  ASSERT_TRUE(app.loadScene("StartScene"));
  openHome();
  // 7200 - 1830 = 5370 s, which is 1 h 29 min 30 s.
  EXPECT_EQ(buttonTime(), "01h 29m") << "the countdown restarts from the stored stamp";
}

TEST_F(WinStreakTest, NoStepAndNoPopupBelowTheStreaksLevel) {
  // Level 31 is reached but not yet won, so the count stays at -1.
  wonLevel(30, -1);
  openHome();
  app.advance(0.6f);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(timers().winCount, -1);
  EXPECT_EQ(timers().winStreakTime, -1);
  app.advance(1.5f);
  EXPECT_TRUE(advanceWentOn());
}

TEST_F(WinStreakTest, TheFirstWinPastTheLevelStartsAPeriodAndTheNextAddsStepOne) {
  wonLevel(31, -1);  // now on level 32
  openHome();
  app.advance(0.6f);
  // The count goes from -1 to 0: this win opens the period and is not itself a step.
  EXPECT_EQ(timers().winCount, 0);
  EXPECT_EQ(timers().winStreakTime, TimeManger::nowStamp());
  EXPECT_TRUE(buttonShown());
  EXPECT_EQ(buttonTime(), "03d 00h");
  ASSERT_NE(popup(), nullptr) << "the new streak is shown, with no step yet";
  app.advance(2);
  EXPECT_FALSE(reached(1));
  EXPECT_FALSE(advanceWentOn()) << "the advance waits for the popup";
  // Closing the popup releases the waiting advance.
  EXPECT_TRUE(app.tap("Scene/Canvas/winstreak/bg/goBtn"));
  app.advance(1.8f);
  EXPECT_TRUE(advanceWentOn());

  wonLevel(32, 1);  // the win popup counted the step
  timers().winStreakTime = TimeManger::nowStamp() - 100;
  app.advance(3);
  ASSERT_TRUE(app.loadScene("StartScene"));
  openHome();
  app.advance(0.6f);
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(reached(1)) << "the step is still to come";
  // Runs past the popup's opening and the wait before the step, up to the moment the marker
  // appears.
  app.advance(1.0f + 0.5f + 0.05f);
  EXPECT_TRUE(dot(1)->active());
  EXPECT_EQ(dynamic_cast<engine::Image*>(dot(1))->sprite(), "ui/streak_m1");
  app.advance(0.55f);
  EXPECT_TRUE(reached(1));
  // One step of the seven that fill the bar.
  EXPECT_FLOAT_EQ(app.find<engine::Image>("Scene/Canvas/winstreak/bg/bar/fill")->fillAmount(), 1.0f / 7);
}

// Step 6 is milestone index 2, shown as reward3. The popup opens in the state after step 5, with
// two rewards done and the column at -160, and then slides one row of 160 further to -320.
TEST_F(WinStreakTest, AMilestoneStepSlidesTheColumnAndPlainStepsOnlyShowTheirMarker) {
  wonLevel(40, 6);
  periodLeft(5000);
  openHome();
  app.advance(0.6f);
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(dot(5)->active()) << "the steps before are shown at once";
  EXPECT_NE(dot(6)->color(), engine::Color::white()) << "milestone 3 is still greyed";
  EXPECT_TRUE(reached(2));
  EXPECT_FALSE(reached(3));
  EXPECT_FLOAT_EQ(app.find("Scene/Canvas/winstreak/bg/list/column")->position().y, -160);
  app.advance(1.5f + 0.55f);
  EXPECT_FLOAT_EQ(app.find("Scene/Canvas/winstreak/bg/list/column")->position().y, -320);
  EXPECT_TRUE(reached(3));
  EXPECT_EQ(dot(6)->color(), engine::Color::white());
}

TEST_F(WinStreakTest, StepEightSkipsThePopupAndTheAdvanceGoesOn) {
  // Step 8 lies past the last milestone at 7, so there is nothing to animate and nothing to hold
  // the advance.
  wonLevel(40, 8);
  periodLeft(5000);
  openHome();
  app.advance(0.6f);
  EXPECT_EQ(popup(), nullptr);
  app.advance(1.7f);
  EXPECT_TRUE(advanceWentOn());
}

TEST_F(WinStreakTest, TheButtonOpensThePopupWithoutTheStepAnimation) {
  player().curlevel = 35;
  // No win is pending here, so the popup shows steps 1 to 3 as they stand.
  timers().winCount = 3;
  periodLeft(5000);
  openHome();
  ASSERT_TRUE(app.tap("Scene/Canvas/PageView/content/mapPage/mainUi/streakBtn"));
  app.advanceFrames(2);
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(dot(3)->active());
  EXPECT_TRUE(reached(2));
  app.advance(2);
  // Two seconds would be enough for a step animation; the fourth marker staying hidden shows that
  // none ran.
  EXPECT_FALSE(dot(4)->active());
  EXPECT_TRUE(app.tap("Scene/Canvas/winstreak/bg/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(popup(), nullptr);
}

}  // namespace
