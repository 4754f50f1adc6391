// The ads where the game shows them: the result popups' interstitials at
// full fill exactly where the interstitial policy asks for one, and the
// in-level video box paid by a real video.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/frame/result_popups.h"
#include "game/screens/lose_layer.h"
#include "game/screens/quit_layer.h"
#include "game/screens/result_fixture.h"
#include "game/screens/win_layer.h"
#include "game/services/ads_fixture.h"
#include "game/table/ad_box.h"

namespace {

using result_test::ResultFixture;
using table_test::FRAME;

// The ads as the start screen starts them, every load filled.
void startAds(table_test::TableFixture& t) {
  // The record is written and the cache dropped before Init, so that Init reads this configuration
  // and not one cached earlier.
  t.levels.write("data/ads.json", ads_test::baseConfig().dump());
  engine::Resources::global().clearCache();
  AdsManager::Instance()->Init();
  // The start takes 1 s and a load another 1 s, so after 2.1 s the first interstitial and the
  // first rewarded video are held.
  t.app.advance(2.1f);
}

// A current ad could also be a rewarded video; the count ties it to an interstitial, and to
// exactly one.
bool adShown() { return FullScreenAd::current() != nullptr && AdsManager::interstitialsShown == 1; }

TEST(AdsInPlay, TheWinPopupShowsAnInterstitialWhereThePolicyAsks) {
  struct Case {
    int won;
    bool shown;
  };
  // The same levels as in the win popup's own test, which counts requests; here the ad is loaded
  // and has to reach the screen.
  for (const Case c : {Case{2, false}, Case{5, true}, Case{10, true}, Case{21, false}, Case{22, true}, Case{39, true},
                       Case{64, true}}) {
    ResultFixture t(c.won);
    startAds(t);
    WinLayer& win = t.open<WinLayer>(WinResultPopup::TEMPLATE);
    win.setWinData(3, 10);
    t.app.advance(2.9f);
    ASSERT_TRUE(t.app.tap(t.part("bg/claimBtn")->path())) << c.won;
    t.app.advance(0.75f);
    EXPECT_EQ(FullScreenAd::current(), nullptr) << c.won;
    t.app.advance(0.1f);
    EXPECT_EQ(adShown(), c.shown) << c.won;
    // adShown is also false after two interstitials, so the count is checked separately to tell
    // none from too many.
    EXPECT_EQ(AdsManager::interstitialsShown, c.shown ? 1 : 0) << c.won;
  }
}

TEST(AdsInPlay, TheLosePopupShowsAnInterstitialAboveLevelFiveUnlessAVideoWasWatched) {
  struct Case {
    int level;
    bool video;
    bool shown;
  };
  // Level 5 shows none and level 6 does, which fixes the limit; level 30 is past it, so there the
  // watched video is what holds the ad back.
  for (const Case c : {Case{5, false, false}, Case{6, false, true}, Case{30, true, false}}) {
    ResultFixture t(c.level);
    startAds(t);
    LoseLayer& lose = t.open<LoseLayer>(LoseResultPopup::TEMPLATE);
    lose.setLoseData(1, 10);
    t.app.advance(0.7f);
    if (c.video) {
      // Reports a watched video without playing one, so no rewarded ad is on screen to be mistaken
      // for the interstitial.
      lose.onCompleteCallBack();
      t.app.advance(0.2f);
    }
    lose.retry();
    t.app.advance(0.8f + FRAME);
    EXPECT_EQ(adShown(), c.shown) << c.level;
  }
}

TEST(AdsInPlay, AGiveUpWithNothingWonShowsAnInterstitialOnEveryThirdFromTheFirst) {
  struct Case {
    int level;
    int losesBefore;
    bool shown;
  };
  // At level 12, 0 and 3 earlier losses bring an ad and 1 does not. The last case has 0 losses as
  // well, so it is level 5 that prevents the ad.
  for (const Case c : {Case{12, 0, true}, Case{12, 1, false}, Case{12, 3, true}, Case{5, 0, false}}) {
    ResultFixture t(c.level);
    startAds(t);
    // Both are static values the policy reads, so they are set before the popup opens and the
    // click is made.
    ConstValue::curLevel = c.level;
    ConstValue::loseCount = c.losesBefore;
    QuitLayer& quit = t.open<QuitLayer>(QUIT_TEMPLATE);
    t.app.advanceFrames(1);
    quit.continueClick();
    t.app.advanceFrames(1);
    EXPECT_EQ(adShown(), c.shown) << c.level << " " << c.losesBefore;
  }
}

TEST(AdsInPlay, TheInLevelVideoBoxPaysItsThreeCardsForARealVideo) {
  using namespace table_test;
  TableFixture t;
  GameControl& gc = t.start(level(ladder(1, 5, CardColor::Spade), 7, {fixedDraw(6, CardColor::Club, 11)}), 20);
  startAds(t);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  t.app.advance(1.2f + FRAME);
  ASSERT_TRUE(t.untilIdle());
  // Counted just before the video, so the later comparison sees the three paid cards and not the
  // card drawn above.
  const size_t pile = gc.drawCards().size();
  ASSERT_TRUE(t.press(gc.adbox->find("btn")));
  FullScreenAd* ad = FullScreenAd::current();
  ASSERT_NE(ad, nullptr) << "the video plays";
  // The base configuration gives a rewarded video 5 s; the extra frame takes the clock past its
  // end, from when it may be closed.
  t.app.advance(5.0f + FRAME);
  EXPECT_TRUE(ad->closable());
  ad->close();
  t.app.advance(0.1f + 1.0f + 0.5f + FRAME);
  EXPECT_EQ(gc.alreadyShowAd, 2);
  EXPECT_EQ(gc.drawCards().size(), pile + 3);
  EXPECT_FALSE(gc.adbox) << "the box is removed";
  ASSERT_TRUE(t.untilIdle());
}

}  // namespace
