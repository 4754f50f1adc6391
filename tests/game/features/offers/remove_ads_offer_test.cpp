// The ad-removal window on the real home screen: its icon's countdown, its
// two-product popup and what each product leaves behind.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "game/features/album/album_fixture.h"
#include "game/features/offers/pack_mangager.h"
#include "game/features/offers/remove_ads_btn.h"
#include "game/frame/utils.h"
#include "game/services/app_settings.h"

namespace {

class RemoveAdsOffer : public album_test::AlbumFixture {
 protected:
  // The pack date is set to the test clock's present before a home screen opens, so each test
  // starts from timers dated today.
  RemoveAdsOffer() { timers().packDate = app.now(); }
  void windowStarted(int64_t ago, int32_t length = PackMangager::REMOVE_ADS_WINDOW) {
    // The start is moved `ago` seconds into the past, so the time left is `length - ago`; an `ago`
    // of `REMOVE_ADS_WINDOW - 2` leaves 2 seconds.
    timers().noAdsPackData = PackCountdown(app.now().addSeconds(static_cast<double>(-ago)), length);
  }
  // Confirms a purchase already started by a tap: one frame passes before Return is pressed, then
  // the configured confirm latency plus 0.1 s, so the outcome can be checked on return.
  void pay() {
    app.advanceFrames(1);
    app.app().input().keyDown(SDLK_RETURN);
    app.advance(std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY)) + 0.1f);
  }
};

TEST_F(RemoveAdsOffer, AFreshWindowsIconCountsDownFrom1510AndOpensThePopup) {
  windowStarted(0);
  openHome();
  ASSERT_EQ(opened("RemoveAdBtn"), 1);
  EXPECT_EQ(text("Scene/Canvas/RemoveAdBtn/timeText"), "15:10");
  // 15:10 is 910 seconds; 70 seconds later 840 are left, which reads 14:00 on the icon and on the
  // popup alike.
  app.advance(70);
  EXPECT_EQ(text("Scene/Canvas/RemoveAdBtn/timeText"), "14:00");
  ASSERT_TRUE(app.tap("Scene/Canvas/RemoveAdBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(opened("removead2"), 1);
  EXPECT_EQ(text("Scene/Canvas/removead2/bg/timeText"), "14:00");
}

TEST_F(RemoveAdsOffer, AWindowThatRunsOutReadsFinishAndTheIconGoes) {
  windowStarted(PackMangager::REMOVE_ADS_WINDOW - 2);
  openHome();
  ASSERT_EQ(opened("RemoveAdBtn"), 1);
  // 3.5 s outlasts the 2 seconds left, yet the icon stays with its last text until
  // `REMOVE_WHEN_RUN_OUT` has passed too.
  app.advance(3.5f);
  EXPECT_EQ(text("Scene/Canvas/RemoveAdBtn/timeText"), "Finish");
  app.advance(RemoveAdsBtn::REMOVE_WHEN_RUN_OUT + 0.5f);
  EXPECT_EQ(opened("RemoveAdBtn"), 0);
}

TEST_F(RemoveAdsOffer, EitherProductRemovesTheAdsAndClosesTheWindowOnlyTheLargeOnePaysGifts) {
  struct Case {
    const char* button;
    bool gifts;
  };
  for (const Case& c : {Case{"bigBtn", true}, Case{"smallBtn", false}}) {
    SCOPED_TRACE(c.button);
    // The first round's purchase leaves the flag set and the window at 0, so both are put back
    // before the second product is tried.
    player().removeAds = false;
    windowStarted(30);
    openHome();
    // Read anew in each round: the coins paid for the large product are already in the second
    // round's base, where 0 more are expected.
    const int32_t coins = player().coin;
    Utils::instantiateOnCanvas(RemoveAdsBtn::POPUP_TEMPLATE);
    app.advance(1);
    ASSERT_TRUE(app.tap(std::string("Scene/Canvas/removead2/bg/") + c.button));
    pay();
    const GameData saved = savedPlayer();
    EXPECT_TRUE(saved.removeAds);
    EXPECT_EQ(saved.coin, coins + (c.gifts ? ConstValue::shopConfig()->removead_coin : 0));
    ASSERT_TRUE(TimeManger::LoadData().noAdsPackData);
    EXPECT_EQ(TimeManger::LoadData().noAdsPackData->continueTime, 0) << "the window is closed";
    EXPECT_EQ(opened("removead2"), 0);
    if (!c.gifts) {
      EXPECT_GE(opened("noadtxt2"), 1) << "the toast shows at once";
    }
  }
}

}  // namespace
