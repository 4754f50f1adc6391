/*
 * Checks at which interstitial loads the remove-ads window opens, counted over one run. Each test
 * starts the ads through the fixture; opened() then reads the window from the time record and the
 * manager's popLayer flag, and clears both so that the next look sees only a new window.
 */
#include "game/features/offers/pack_mangager.h"

#include <gtest/gtest.h>

#include "game/services/ads_fixture.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

class RemoveAdsWindow : public ads_test::AdsFixture {
 protected:
  // Whether an interstitial load opened the window since the last look.
  bool opened() {
    TimeInfo& info = TimeManger::GetTimeInfo();
    const bool window = info.noAdsPackData.has_value() && PackMangager::Instance().popLayer;
    if (window) {
      EXPECT_EQ(info.noAdsPackData->continueTime, PackMangager::REMOVE_ADS_WINDOW);
      const int32_t since = TimeManger::elapsedSeconds(info.noAdsPackData->dateTime);
      EXPECT_GE(since, 0);
      EXPECT_LE(since, 2) << "it starts at the load";
      EXPECT_TRUE(TimeManger::LoadData().noAdsPackData.has_value()) << "saved";
    }
    // Without this reset the window from the first load would still be found after the second, and
    // each later look would report true.
    info.noAdsPackData.reset();
    PackMangager::Instance().popLayer = false;
    return window;
  }
  // Shows the loaded interstitial, closes it and waits for the next load.
  void showAndReload() {
    SDKApiToolClass::showInterstitial();
    closeAdAfter(2.1f);
    app.advance(1.1f);
  }
};

TEST_F(RemoveAdsWindow, TheFirstAndFifthInterstitialLoadsOfARunOpenTheWindow) {
  start();
  std::vector<bool> windows;
  windows.push_back(opened());
  for (int load = 2; load <= 6; ++load) {
    showAndReload();
    windows.push_back(opened());
  }
  // The places stand for loads 1 to 6, the first coming from start() itself.
  EXPECT_EQ(windows, (std::vector<bool>{true, false, false, false, true, false}));
  EXPECT_EQ(PackMangager::Instance().insterstialCount, 6);
}

TEST_F(RemoveAdsWindow, RemovedAdsOpenNoWindow) {
  DataManager::GetGameData().removeAds = true;
  start();
  // Even a direct call must leave the record, the flag and the load count untouched once ads are
  // removed.
  PackMangager::Instance().ResetRemoveAdsData();
  EXPECT_FALSE(TimeManger::GetTimeInfo().noAdsPackData);
  EXPECT_FALSE(PackMangager::Instance().popLayer);
  EXPECT_EQ(PackMangager::Instance().insterstialCount, 0);
}

}  // namespace
