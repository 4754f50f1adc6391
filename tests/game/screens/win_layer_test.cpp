/*
 * Runs the win popup on a simulated clock. The tests build a ResultFixture for a level, open the
 * popup, call setWinData and then advance time to the moments where stars, buttons or ads are due.
 * setWinData does the paying and the level change, so coins and levels are checked right after it,
 * while animations need the clock to move. Results are read from the node tree, from the records
 * in memory, from what storage loads back, and from static counters such as ConstValue::starNum
 * and AdsManager::interstitialsAsked.
 */
#include "game/screens/win_layer.h"

#include <gtest/gtest.h>

#include "game/frame/tween_clips.h"
#include "game/services/ads_manager.h"
#include "game/screens/result_fixture.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "game/table/rules/game_config.h"

namespace {

using result_test::ResultFixture;
using table_test::FRAME;

TEST(WinLayer, AZeroStarWinPaysForOneStarAndOneStarFlies) {
  ResultFixture t(12);
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  win.setWinData(0, 20);
  // Zero stars are paid as one: 50 for the star, 20 for the matches passed to setWinData, and the
  // clear amount of level 12, the level just won.
  const int32_t total = 50 + 20 + GameConfig::getClearByLv(12);
  EXPECT_EQ(win.total, total);
  EXPECT_EQ(ConstValue::starNum, 1);
  EXPECT_EQ(t.text("bg/panel/matchLine/Text"), "20");
  EXPECT_EQ(t.text("bg/panel/starLine/Text"), "50");
  EXPECT_EQ(t.text("bg/panel/clearLine/Text"), Utils::FormatMoney(GameConfig::getClearByLv(12)));
  EXPECT_EQ(t.text("bg/panel/totalLine/Text"), Utils::FormatMoney(total));
  // Paid and saved at once.
  EXPECT_EQ(DataManager::GetGameData().coin, total);
  EXPECT_EQ(StorageUtil::LoadData().coin, total);
  // Level 12 was won, so 13 is already stored before the first star has moved.
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 13);

  // One frame past 1.5 s, so that what is due at exactly 1.5 s has run when the effects are
  // counted.
  t.app.advance(1.5f + FRAME);
  EXPECT_EQ(t.effects("starLizi"), 1);
  EXPECT_TRUE(t.part("bg/star1")->active());
  t.app.advance(0.55f);
  EXPECT_EQ(t.effects("starLizi"), 1);  // one star only
  EXPECT_FALSE(t.part("bg/star2")->active());
  EXPECT_FALSE(t.part("bg/extraBtn")->active());
  t.app.advance(1.0f);
  EXPECT_TRUE(t.popped("bg/extraBtn"));  // from 2.4 + 0.2 s: the missing stars can be watched for
}

TEST(WinLayer, TheExtraStarVideoSendsThreeStarsAndNoCoins) {
  ResultFixture t(12);
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  win.setWinData(0, 20);
  t.app.advance(3.1f);
  ASSERT_TRUE(t.app.tap(t.part("bg/extraBtn")->path()));
  EXPECT_TRUE(win.isExtraStar);
  // Taken after the win itself was paid, so the comparison at the end shows that this video adds
  // no coins.
  const int32_t coins = DataManager::GetGameData().coin;
  // The tap above set isExtraStar, and that flag makes this callback give stars; without it the
  // same callback pays coins, as the coins video test shows.
  win.onCompleteCallBack();  // the advertising service reports the video watched
  t.app.advance(0.1f + FRAME);
  EXPECT_EQ(ConstValue::starNum, 3);
  EXPECT_FALSE(t.part("bg/extraBtn")->active());
  // starNum is 3 at once, but the star nodes follow later: star3 is still hidden here and has
  // popped within the next 0.6 s.
  EXPECT_FALSE(t.part("bg/star3")->active());
  t.app.advance(0.6f);
  EXPECT_TRUE(t.popped("bg/star2"));
  EXPECT_TRUE(t.popped("bg/star3"));
  EXPECT_EQ(DataManager::GetGameData().coin, coins);
}

TEST(WinLayer, ThreeStarsNeedNoExtraStarButton) {
  ResultFixture t(12);
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(3, 40);
  t.app.advance(2.05f);
  EXPECT_EQ(t.effects("starLizi"), 3);
  t.app.advance(1.5f);
  EXPECT_FALSE(t.part("bg/extraBtn")->active());
}

TEST(WinLayer, TheStreakGrowsAboveLevelThirtyOne) {
  struct Case {
    int level;
    int before;
    int after;
  };
  // The level is the one won: 31 raises the streak from 0 to 1, while 30 leaves it at 0. A count
  // of -1 stays -1 even at level 31, so it is not treated as a number to add to.
  for (const Case c : {Case{31, 0, 1}, Case{30, 0, 0}, Case{31, -1, -1}, Case{50, 6, 7}}) {
    ResultFixture t(c.level);
    TimeManger::GetTimeInfo().winCount = c.before;
    t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(2, 10);
    EXPECT_EQ(TimeManger::GetTimeInfo().winCount, c.after) << c.level;
    // The new count must also be in storage, not just in memory.
    EXPECT_EQ(TimeManger::LoadData().winCount, c.after) << c.level;
  }
}

TEST(WinLayer, TheTeamServiceHearsOfLevelsFromTwenty) {
  ResultFixture t(20);
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(2, 10);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 21);
  EXPECT_TRUE(WinLayer::reportTeamLevel(21));  // level 20 won
  EXPECT_FALSE(WinLayer::reportTeamLevel(19));  // level 18 won
  // The argument is the level reached after the win, and both ends of the range count: 20 and
  // TeamMaxLevel are reported, 19 and TeamMaxLevel + 1 are not.
  EXPECT_TRUE(WinLayer::reportTeamLevel(20));
  EXPECT_TRUE(WinLayer::reportTeamLevel(ConstValue::TeamMaxLevel));
  EXPECT_FALSE(WinLayer::reportTeamLevel(ConstValue::TeamMaxLevel + 1));
}

TEST(WinLayer, AnInterstitialFollowsTheCollectByTheLevelWon) {
  struct Case {
    int won;
    bool shown;
  };
  for (const Case c : {Case{2, false}, Case{5, true}, Case{10, true}, Case{21, false}, Case{22, true}, Case{39, true},
                       Case{64, true}}) {
    ResultFixture t(c.won);
    WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
    win.setWinData(3, 10);
    t.app.advance(2.9f);
    ASSERT_TRUE(t.app.tap(t.part("bg/claimBtn")->path())) << c.won;
    // Where an ad is due, it is asked for between 0.75 s and 0.85 s after the tap, so the counter
    // is read on both sides of that moment. The zero expected here for each level also needs the
    // static counter to start afresh with each fixture.
    t.app.advance(0.75f);
    EXPECT_EQ(AdsManager::interstitialsAsked, 0) << c.won;
    t.app.advance(0.1f);
    EXPECT_EQ(AdsManager::interstitialsAsked, c.shown ? 1 : 0) << c.won;
    EXPECT_EQ(t.effects("winLizi"), 1);
  }
}

TEST(WinLayer, NoInterstitialAfterAWatchedVideo) {
  for (bool extraStar : {false, true}) {
    // Winning level 39 normally asks for an interstitial, as the table in the test above shows, so
    // a count of zero here comes from the watched video.
    ResultFixture t(39);
    WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
    win.setWinData(1, 10);
    t.app.advance(2.9f);
    // Sets the flag directly instead of tapping the button, so both kinds of video, stars and
    // coins, go through the same callback.
    win.isExtraStar = extraStar;
    win.onCompleteCallBack();
    t.app.advance(0.2f);
    win.continueClick();
    t.app.advance(1.0f);
    EXPECT_EQ(AdsManager::interstitialsAsked, 0) << extraStar;
  }
}

TEST(WinLayer, TheCoinsVideoPaysHalfTheNextStartPriceIntoTheTotalLine) {
  ResultFixture t(12);
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  win.setWinData(3, 30);
  t.app.advanceFrames(1);
  // The price is that of level 13, because winning 12 has already moved the player on. Integer
  // division rounds an odd price down.
  const int32_t adNum = GameConfig::getCostByLv(13) / 2;
  EXPECT_EQ(win.adNum, adNum);
  EXPECT_EQ(t.text("bg/adBtn/adText"), "+" + std::to_string(adNum));
  t.app.advance(2.5f);
  const int32_t paid = DataManager::GetGameData().coin;
  win.onCompleteCallBack();
  t.app.advance(0.1f + FRAME);
  // The whole reward is in the records before the first coin has landed; the flying coins only
  // bring the shown total up to date.
  EXPECT_EQ(DataManager::GetGameData().coin, paid + adNum);
  EXPECT_EQ(StorageUtil::LoadData().coin, paid + adNum);
  EXPECT_TRUE(win.isPlayAd);
  EXPECT_EQ(win.shownTotal(), win.total);
  t.app.advance(0.75f);  // the first coin has landed, the second not yet
  EXPECT_EQ(win.shownTotal(), win.total + adNum / 6);
  EXPECT_EQ(t.effects("carrot"), 1);
  t.app.advance(0.55f);  // and the sixth
  // Each of the six coins cannot simply add adNum / 6, because the remainder would be lost: with
  // an adNum of 100 the first coin shows 16 more, and six times 16 is 96, yet the line must end at
  // the full 100.
  EXPECT_EQ(win.shownTotal(), win.total + adNum);
  EXPECT_EQ(t.text("bg/panel/totalLine/Text"), Utils::FormatMoney(win.total + adNum));
  EXPECT_NEAR(t.part("bg/claimBtn")->position().x, 0, 0.01);
  win.onCompleteCallBack();  // a second report pays nothing more
  t.app.advance(0.2f);
  EXPECT_EQ(DataManager::GetGameData().coin, paid + adNum);
}

TEST(WinLayer, ChampionModeCountsItsOwnLevel) {
  ResultFixture t(50);
  ConstValue::isChamption = true;
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(2, 10);
  // A win in champion mode moves championLevel on to 2 and leaves curlevel at 50, yet the clear
  // amount is still that of level 50.
  EXPECT_EQ(DataManager::GetGameData().curlevel, 50);
  EXPECT_EQ(DataManager::GetGameData().championLevel, 2);
  EXPECT_EQ(t.text("bg/panel/clearLine/Text"), Utils::FormatMoney(GameConfig::getClearByLv(50)));
}

TEST(WinLayer, TheButtonsComeInByLevel) {
  {
    ResultFixture t(12);  // won 12, now on 13: the coins video is offered
    t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(1, 10);
    t.app.advance(1.95f);
    EXPECT_FALSE(t.popped("bg/claimBtn"));  // 1.8 + 0.2 s, then the pop
    t.app.advance(0.5f);
    EXPECT_TRUE(t.popped("bg/claimBtn"));
    EXPECT_FALSE(t.popped("bg/adBtn"));  // 0.2 s later
    t.app.advance(0.25f);
    EXPECT_TRUE(t.popped("bg/adBtn"));
  }
  {
    ResultFixture t(9);  // now on 10: no video, the collect button alone in the middle
    t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(3, 10);
    // In the case above both buttons are in by about 2.7 s, so a video button still inactive at 3
    // s is not merely late.
    t.app.advance(3.0f);
    EXPECT_TRUE(t.popped("bg/claimBtn"));
    EXPECT_FALSE(t.part("bg/adBtn")->active());
    EXPECT_NEAR(t.part("bg/claimBtn")->position().x, 0, 0.01);
  }
}

TEST(WinLayer, CollectOpensTheChestOnceAndLeavesTheLevel) {
  ResultFixture t(12);
  // This reference tests false once the GameControl is destroyed, which lets the last line ask
  // about a screen that no longer exists.
  const engine::ComponentRef<GameControl> screen(&t.gc());
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  win.setWinData(3, 10);
  t.app.advance(2.05f);
  EXPECT_EQ(win.chest()->playing(), WinLayer::CHEST_IDLE);
  t.app.advance(0.5f);
  win.continueClick();
  EXPECT_EQ(win.chest()->playing(), WinLayer::CHEST_OPEN);
  EXPECT_TRUE(ResultFixture::cuePlaying("winbox"));
  win.continueClick();  // ignored
  // Read after both clicks: the win is added later, as the popup leaves, and the rise by one shows
  // that the second click added nothing.
  const int wins = ConstValue::winCount;
  t.app.advance(2.2f + FRAME);
  EXPECT_EQ(ConstValue::winCount, wins + 1);  // above level 10
  t.app.advance(0.5f);
  EXPECT_FALSE(screen);  // the screen faded out to the next scene
}

TEST(WinLayer, ATestRunChangesTheRecordsInMemoryOnly) {
  ResultFixture t(12);
  // Has to be set before setWinData, since that call does the saving.
  RunState::values.dryRun = true;
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(3, 10);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 13);
  // Storage still answers with 0 coins and level 1 although the fixture plays level 12, so nothing
  // of the win was written.
  EXPECT_EQ(StorageUtil::LoadData().coin, 0);
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 1);
}

TEST(WinLayer, BalloonsAreCountedForTheTreasureEvent) {
  ResultFixture t(12);
  ConstValue::OpenDiamondGame = true;
  WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
  // The count must be given before setWinData, which fills the line and saves the number together
  // with the win.
  win.SetDiamond(4);
  win.setWinData(2, 10);
  EXPECT_TRUE(t.part("bg/diamondLine")->active());
  EXPECT_EQ(t.text("bg/diamondLine/Text"), "+4");
  EXPECT_EQ(ConstValue::GetDiamondNum, 4);
  EXPECT_EQ(TimeManger::LoadData().treasureData->diamondNum, 4);  // saved with the win
}

}  // namespace
