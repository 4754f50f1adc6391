/*
 * Opens the two give-up popups, one for a running streak and one for a plain give-up, and checks
 * what confirming them does to the streak, the loss counters and the ad requests. Each case builds
 * a new ResultFixture, sets the state before opening the popup, lets some frames pass and then
 * calls continueClick.
 */
#include "game/screens/give_up_popup.h"

#include <gtest/gtest.h>

#include "game/frame/result_popups.h"
#include "game/services/ads_manager.h"
#include "game/screens/quit_layer.h"
#include "game/screens/quit_streak.h"
#include "game/screens/result_fixture.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/run_values.h"
#include "game/state/time_manger.h"

namespace {

using result_test::ResultFixture;

TEST(GiveUpPopup, GivingUpDuringAStreakLowersIt) {
  struct Case {
    int before;
    int after;
  };
  // The loss is not a fixed step: a streak of 3 falls by two, 8 falls by three, and 1 ends at 0.
  for (const Case c : {Case{3, 1}, Case{1, 0}, Case{8, 5}}) {
    ResultFixture t(40);
    TimeManger::GetTimeInfo().winCount = c.before;
    QuitStreak& quit = t.open<QuitStreak>(QUIT_STREAK_TEMPLATE);
    t.app.advance(0.5f);
    EXPECT_EQ(t.text("bg/streakBadge/Text"), std::to_string(c.before));
    quit.continueClick();
    EXPECT_EQ(TimeManger::GetTimeInfo().winCount, c.after) << c.before;
    // The lowered streak must also be in the stored data, not just in the live copy.
    EXPECT_EQ(TimeManger::LoadData().winCount, c.after) << c.before;
    // A second click that counted would take the streak from 3 to 1 and then lower still.
    quit.continueClick();  // once only
    EXPECT_EQ(TimeManger::GetTimeInfo().winCount, c.after) << c.before;
  }
}

TEST(GiveUpPopup, APlainGiveUpLeavesTheStreakAlone) {
  ResultFixture t(40);
  TimeManger::GetTimeInfo().winCount = 0;
  QuitLayer& quit = t.open<QuitLayer>(QUIT_TEMPLATE);
  t.app.advance(0.5f);
  quit.continueClick();
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, 0);
}

// The confirmation says what the level's start cost: a life, coins, or nothing.
TEST(GiveUpPopup, ThePlainConfirmationSaysWhatTheStartCost) {
  struct Case {
    bool life;
    int32_t coins;
    const char* says;
  };
  // The amount is written with a thousands separator, and the last case, with neither life nor
  // coins spent, falls back to the progress text.
  const Case cases[] = {{true, 0, "The life you spent"}, {false, 1200, "The 1,200 coins you paid"},
                        {false, 0, "Your progress on it"}};
  for (const Case& c : cases) {
    ResultFixture t(40);
    RunState::values.levelPaidWithLife = c.life;
    RunState::values.levelPaidCoins = c.coins;
    t.open<QuitLayer>(QUIT_TEMPLATE);
    t.app.advance(0.5f);
    EXPECT_NE(t.text("message/Text").find(c.says), std::string::npos) << t.text("message/Text");
  }
}

TEST(GiveUpPopup, GiveUpsAboveLevelTenAreCountedForTheHomeScreen) {
  // The two sides of the limit: level 10 leaves the flag and the count alone, level 11 sets both.
  for (int level : {10, 11}) {
    ResultFixture t(level);
    ConstValue::curLevel = level;
    QuitLayer& quit = t.open<QuitLayer>(QUIT_TEMPLATE);
    t.app.advanceFrames(1);
    quit.continueClick();
    EXPECT_EQ(ConstValue::loseBackMain, level > 10) << level;
    EXPECT_EQ(ConstValue::loseCount, level > 10 ? 1 : 0) << level;
  }
}

TEST(GiveUpPopup, NothingWonMeansEveryThirdGiveUpFromTheFirstShowsAnInterstitial) {
  struct Case {
    int level;
    int losesBefore;
    bool shown;
  };
  // With 0 or 3 earlier losses the ad is asked for, with 1 it is not; level 5 asks for none even
  // at 0.
  for (const Case c : {Case{12, 0, true}, Case{12, 1, false}, Case{12, 3, true}, Case{5, 0, false}}) {
    ResultFixture t(c.level);
    ConstValue::curLevel = c.level;
    ConstValue::loseCount = c.losesBefore;
    QuitLayer& quit = t.open<QuitLayer>(QUIT_TEMPLATE);
    t.app.advanceFrames(1);
    quit.continueClick();
    // Expecting 0 or 1 in every case relies on the counter starting from 0 with each new fixture.
    EXPECT_EQ(AdsManager::interstitialsAsked, c.shown ? 1 : 0) << c.level << " " << c.losesBefore;
  }
}

}  // namespace
