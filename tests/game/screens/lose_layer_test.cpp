/*
 * Plays the popup of a lost level on a running game screen, checking what it credits, which
 * buttons it offers and how it leads back to the map. The payout tests call setLoseData first,
 * because that call credits and saves the coins; after it they advance the clock to the moment an
 * animation or an advert is due. Balances are read both from memory and from the save file, so a
 * payment that was never written fails.
 */
#include "game/screens/lose_layer.h"

#include <gtest/gtest.h>

#include "game/screens/result_fixture.h"
#include "game/services/ads_manager.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"

namespace {

using result_test::ResultFixture;
using table_test::FRAME;

// No time passes between setLoseData and the checks, so the credit cannot depend on the animation.
// Two stars at 50 give 100, and the 17 coins won make 117, on a balance that starts at 0.
TEST(LoseLayer, PaysFiftyAStarAndWhatWasWonAtOnce) {
  ResultFixture t(25);
  LoseLayer& lose = t.open<LoseLayer>(LoseResultPopup::TEMPLATE);
  lose.setLoseData(2, 17);
  EXPECT_EQ(lose.total, 117);
  EXPECT_EQ(t.text("bg/panel/starLine/Text"), "100");
  EXPECT_EQ(t.text("bg/panel/clearLine/Text"), "0");
  EXPECT_EQ(DataManager::GetGameData().coin, 117);
  EXPECT_EQ(StorageUtil::LoadData().coin, 117);
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 25);  // a lost level is not passed
}

// 20 and 21 lie on either side of the limit. Without the video the claim button stands alone at x
// 0; with it, the claim button moves off centre.
TEST(LoseLayer, TheVideoIsOfferedAboveLevelTwenty) {
  for (int level : {20, 21}) {
    ResultFixture t(level);
    t.open<LoseLayer>(LoseResultPopup::TEMPLATE).setLoseData(0, 5);
    t.app.advance(0.3f);
    EXPECT_FALSE(t.popped("bg/claimBtn"));
    t.app.advance(0.3f);
    EXPECT_TRUE(t.popped("bg/claimBtn"));
    t.app.advance(0.3f);
    EXPECT_EQ(t.popped("bg/adBtn"), level > 20) << level;
    EXPECT_EQ(t.part("bg/claimBtn")->position().x == 0, level <= 20) << level;
  }
}

// One star and 10 coins make 60. The video's 300 is stored whole at the start, while the shown
// total climbs by 60 a landing: 120 after the first, 360 after the fifth.
TEST(LoseLayer, TheVideoPaysThreeHundredInFiveLandings) {
  ResultFixture t(25);
  LoseLayer& lose = t.open<LoseLayer>(LoseResultPopup::TEMPLATE);
  lose.setLoseData(1, 10);
  t.app.advance(1.0f);
  lose.onCompleteCallBack();
  t.app.advance(0.1f + FRAME);
  EXPECT_EQ(DataManager::GetGameData().coin, 60 + 300);
  EXPECT_EQ(StorageUtil::LoadData().coin, 60 + 300);
  t.app.advance(0.75f);
  EXPECT_EQ(lose.shownTotal(), 60 + 60);
  t.app.advance(0.45f);
  EXPECT_EQ(lose.shownTotal(), 60 + 300);
}

TEST(LoseLayer, AnInterstitialFollowsTheCollectAboveLevelFive) {
  struct Case {
    int level;
    bool video;
    bool shown;
  };
  // 5 is the last level without an interstitial and 6 the first with one; at 30 the watched video
  // takes its place.
  for (const Case c : {Case{5, false, false}, Case{6, false, true}, Case{30, true, false}}) {
    ResultFixture t(c.level);
    const engine::ComponentRef<GameControl> screen(&t.gc());
    LoseLayer& lose = t.open<LoseLayer>(LoseResultPopup::TEMPLATE);
    lose.setLoseData(1, 10);
    t.app.advance(0.7f);
    if (c.video) {
      lose.onCompleteCallBack();
      t.app.advance(0.2f);
    }
    lose.retry();
    // A retry that ran twice would raise interstitialsAsked to 2 in the level 6 case.
    lose.retry();  // once only
    EXPECT_TRUE(ResultFixture::cuePlaying("chest_open"));
    t.app.advance(0.8f + FRAME);
    EXPECT_EQ(AdsManager::interstitialsAsked, c.shown ? 1 : 0) << c.level;
    t.app.advance(2.0f);
    EXPECT_FALSE(screen) << c.level;  // back to the map
  }
}

TEST(LoseLayer, BalloonsCountOnlyWhenThereAreAny) {
  ResultFixture t(25);
  // The leftover 7 shows that a count of zero is still written, although its line stays hidden.
  ConstValue::GetDiamondNum = 7;
  LoseLayer& lose = t.open<LoseLayer>(LoseResultPopup::TEMPLATE);
  lose.SetDiamond(0);
  EXPECT_EQ(ConstValue::GetDiamondNum, 0);
  EXPECT_FALSE(t.part("bg/diamondLine")->active());
  lose.SetDiamond(3);
  EXPECT_EQ(ConstValue::GetDiamondNum, 3);
  EXPECT_EQ(t.text("bg/diamondLine/Text"), "+3");
  EXPECT_EQ(TimeManger::LoadData().treasureData->diamondNum, 3);
}

}  // namespace
