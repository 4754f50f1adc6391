#pragma once
// The harvest garden on the home screen headless: the page (and the popup of
// the harvest button) at a chosen level, a clock that can be moved like the
// device's, and taps on the garden's buttons with the page in view.
#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/widgets.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/screens/page_view.h"
#include "game/state/time_manger.h"
#include "game/screens/home_fixture.h"

namespace garden_test {

class GardenFixture : public home_test::HomeFixture {
 protected:
  GardenFixture() {
    for (int scene = 0; scene < 2; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;  // no welcome-back gift in front
    useClock();
  }

  // The home screen at `level` with the pager on the garden.
  HarvestLayer& openGarden(int level) {
    player().curlevel = level;
    DataManager::SetGameData();
    StartScene::ReSetMapIndex();
    openHome();
    ConstValue::pageView->pageTo(0);
    app.advanceFrames(1);
    return *page();
  }
  HarvestLayer* page() { return HarvestLayer::onHomePage(app.find("Scene/Canvas")); }
  // The popup of the home screen's harvest button, on top of the page.
  HarvestLayer* openPopup() {
    ConstValue::pageView->pageTo(PageView::MAP_PAGE);
    app.advanceFrames(1);
    app.tap(ui("harvestBtn")->path());
    app.advanceFrames(2);
    engine::Node* popup = app.find("Scene/Canvas/harvest/harvestLayer");
    return popup ? popup->getComponent<HarvestLayer>() : nullptr;
  }
  // The device's clock jumps by `seconds` (negative: set back).
  void moveClock(double seconds) {
    *offset_ += seconds;
  }
  // Leaves the home screen and comes back with the records read from their files again.
  HarvestLayer& restart() {
    EXPECT_TRUE(app.loadScene("StartScene"));
    DataManager::forget();
    TimeManger::forget();
    return openGarden(player().curlevel);
  }
  // Taps a button of the garden, as the player would; false when something else took it.
  bool tapGarden(HarvestLayer& garden, const engine::NodeRef& button) {
    return button && button->activeInHierarchy() && app.tap(button->path()) && garden.node();
  }
  std::string countdown(HarvestLayer& garden) { return garden.harvestTxt.as<engine::Text>()->text(); }
  int64_t now() const { return TimeManger::nowStamp(); }
  int32_t coins() { return player().coin; }
  // The coins on disk, read back from the file.
  int32_t savedCoins() {
    DataManager::forget();
    return player().coin;
  }
  int64_t savedStamp() {
    TimeManger::forget();
    return timers().harvestTime;
  }

 private:
  void useClock() {
    const engine::DateTime start = HeadlessOptions{}.start;
    engine::LocalClock::setSource([start, offset = offset_] {
      return start.addSeconds((engine::App::exists() ? engine::App::current().gameTime() : 0.0) + *offset);
    });
  }
  // Shared with the clock, which the app may still read while the fixture goes.
  std::shared_ptr<double> offset_ = std::make_shared<double>(0);
};

}  // namespace garden_test
