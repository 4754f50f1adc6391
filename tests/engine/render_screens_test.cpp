// The game's own screens drawn frame by frame from their damage: at every
// checkpoint of a scripted run through the home screen and a level, the
// screen equals the same frame drawn whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render.h"
#include "engine/widgets.h"
#include "game/screens/main_scene.h"
#include "game/screens/start_scene.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/autoplay_bot.h"
#include "game/table/game_scene.h"
#include "support/damage_check.h"
#include "support/headless_app.h"

namespace {

class RenderScreensTest : public ::testing::Test {
 protected:
  // Runs `frames` frames, comparing with a whole redraw every `every` frames of the run.
  void run(int frames, const std::string& what, int every = 15) {
    for (int i = 0; i < frames; ++i) {
      app.advanceFrames(1);
      partial += !app.app().renderer().lastDamage().whole();
      if (++frame % every == 0) expectDamageEqualsWholeRedraw(app.app(), what + ", frame " + std::to_string(frame));
    }
  }
  void onLevel(int level) {
    DataManager::GetGameData().curlevel = level;
    StartScene::ReSetMapIndex();
  }

  engine::log::ScopedQuiet quiet;
  HeadlessApp app{{.width = 405, .height = 720, .renderEveryFrame = true}};
  int partial = 0;  // frames drawn from their damage
  int frame = 0;
};

TEST_F(RenderScreensTest, TheHomeScreenDrawnFromItsDamageEqualsWholeRedraws) {
  onLevel(25);
  TimeManger::GetTimeInfo().gradePaster = true;  // past the album's first visit
  TimeManger::GetTimeInfo().packDate = app.now();  // past the day's offer
  ASSERT_TRUE(app.loadScene(MainScene::NAME));
  run(150, "the welcome gift and the day's missions open");
  EXPECT_TRUE(app.tap("Scene/Canvas/page4/root/closeBtn"));
  run(45, "the missions close");
  EXPECT_TRUE(app.tap("Scene/Canvas/welcomeBack/root/okBtn"));
  run(150, "the gift is claimed");
  EXPECT_TRUE(app.tap("Scene/Canvas/topBg/setBtn"));
  run(45, "the settings open");
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/blackLayer"));
  run(45, "the settings close");
  auto* strip = app.find<engine::ScrollView>("Scene/Canvas/PageView/content/mapPage/mainUi/levelScroll");
  ASSERT_NE(strip, nullptr);
  strip->beginDrag();
  for (int i = 0; i < 20; ++i) {
    strip->dragBy({-25, 0});
    run(1, "the strip is dragged", 2);
  }
  strip->endDrag();
  run(60, "the strip rests");
  EXPECT_TRUE(app.tap("Scene/Canvas/bottomBg/tab1"));
  run(60, "the pager turns to the team page");
  EXPECT_GT(partial, 100) << "most frames were drawn from their damage";
}

TEST_F(RenderScreensTest, ALevelDrawnFromItsDamageEqualsWholeRedraws) {
  onLevel(7);
  ASSERT_TRUE(app.loadScene(GameScene::NAME));
  run(90, "the deal");
  AutoplayBot bot;
  for (int i = 0; i < 480 && !bot.step(app.app(), app.app().gameTime()); ++i) run(1, "the bot's play", 12);
  EXPECT_GT(bot.summary(app.app().gameTime()).matches, 3) << "cards flew";
  run(60, "the board rests");
  EXPECT_GT(partial, 100) << "most frames were drawn from their damage";
}

}  // namespace
