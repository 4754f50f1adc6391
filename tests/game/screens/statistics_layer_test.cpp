/*
 * Follows the player's statistics from the counters to the page that shows them. The long test
 * plays three endings in a row, a win, a level given up with earnings and one given up with none,
 * and each step builds on the totals of the one before, so their order matters. The page is opened
 * last and has to show the sums.
 */
#include "game/screens/statistics_layer.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/frame/player_stats.h"
#include "game/frame/result_popups.h"
#include "game/screens/quit_layer.h"
#include "game/screens/result_fixture.h"
#include "game/screens/win_layer.h"

namespace {

using result_test::ResultFixture;

// One win in three is 33.3 and becomes 33, two in three is 66.7 and becomes 67, and one in eight
// is 12.5 and becomes 13, so halves go up. With no level finished the rate is -1, shown as a dash.
TEST(PlayerStats, TheWinRateIsRoundedAndWaitsForAFirstLevel) {
  PlayerStats s;
  EXPECT_EQ(s.winRate(), -1);
  EXPECT_EQ(StatisticsLayer::rateText(s), "-");
  const struct {
    int won, lost, rate;
  } cases[] = {{1, 0, 100}, {1, 2, 33}, {2, 1, 67}, {1, 1, 50}, {0, 3, 0}, {1, 7, 13}};
  for (const auto& c : cases) {
    s.won = c.won;
    s.lost = c.lost;
    EXPECT_EQ(s.winRate(), c.rate) << c.won << "/" << c.lost;
  }
}

TEST(Statistics, AWonALostAndAGivenUpLevelOnThePage) {
  ResultFixture t(12);
  GameControl& gc = t.gc();
  gc.model().counters.longestStreak = 6;
  gc.boostersUsed[0] = 2;
  gc.boostersUsed[2] = 1;
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  win.setWinData(3, 40);
  const int32_t wonCoins = win.total;
  PlayerStats after = PlayerStats::read();
  EXPECT_EQ(after.won, 1);
  EXPECT_EQ(after.streak, 1);
  EXPECT_EQ(after.bestCombo, 6);
  EXPECT_EQ(after.boostersUsed, 3);
  EXPECT_EQ(after.coinsEarned, wonCoins);
  t.popupRoot->destroy();

  // Given up with something won: the lose popup pays it.
  gc.model().counters.longestStreak = 2;
  gc.model().counters.totalMatchNum = 25;
  gc.levelEnd().starNum = 2;
  // Cleared so that the boosters of the won level are not counted again; the page must still show
  // 2 + 1 = 3.
  gc.boostersUsed[0] = 0;
  gc.boostersUsed[2] = 0;
  t.open<QuitLayer>(QUIT_TEMPLATE).continueClick();
  t.app.advanceFrames(2);
  after = PlayerStats::read();
  EXPECT_EQ(after.lost, 1);
  EXPECT_EQ(after.streak, 0);
  EXPECT_EQ(after.bestStreak, 1);
  EXPECT_EQ(after.bestCombo, 6) << "the best stays";
  EXPECT_EQ(after.coinsEarned, wonCoins + 25 + 100) << "the lose popup's matches and stars";

  // Given up with nothing won: straight back, a loss all the same.
  gc.model().counters.totalMatchNum = 0;
  t.open<QuitLayer>(QUIT_TEMPLATE).continueClick();
  after = PlayerStats::read();
  EXPECT_EQ(after.lost, 2);
  EXPECT_EQ(engine::Prefs::global().getInt(PlayerStats::LOST), 2) << "kept in the preferences";

  t.open<StatisticsLayer>(StatisticsLayer::TEMPLATE);
  t.app.advanceFrames(1);
  EXPECT_EQ(t.text("bg/rows/won/value"), "1");
  EXPECT_EQ(t.text("bg/rows/lost/value"), "2");
  EXPECT_EQ(t.text("bg/rows/rate/value"), "33%");
  EXPECT_EQ(t.text("bg/rows/streak/value"), "0");
  EXPECT_EQ(t.text("bg/rows/bestStreak/value"), "1");
  EXPECT_EQ(t.text("bg/rows/combo/value"), "6");
  EXPECT_EQ(t.text("bg/rows/boosters/value"), "3");
  EXPECT_EQ(t.text("bg/rows/coins/value"), Utils::FormatMoney(wonCoins + 125));
}

TEST(Statistics, ATestRunCountsNothing) {
  ResultFixture t(12);
  // Set before the popup opens, as the win is counted while its data is set.
  RunState::values.dryRun = true;
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(3, 40);
  EXPECT_EQ(PlayerStats::read().won, 0);
}

}  // namespace
