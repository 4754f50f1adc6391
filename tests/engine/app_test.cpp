/*
 * Runs the App without a window and checks its canvas geometry, fixed steps, order of work within
 * a frame, teardown, node tree, clock and the pacing answer for a windowed loop. Game time moves
 * only when a test advances it, which makes frame counts and clock readings exact. Timers, tweens
 * and resources sit in global managers, so a test reaches them through global() while its app is
 * alive.
 */
#include "engine/app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace engine {
namespace {

// The last two fields are expected results. The canvas height has no field because it is 1280 for
// every window here.
struct ScreenCase {
  int width, height;
  float canvasWidth;
  float factor;
};

TEST(App, CanvasSizeAndAdaptationFactorFollowTheWindow) {
  // The width follows the window's shape: 1536x2048 gives 1280 * 1536 / 2048 = 960. The factor
  // drops below 1 only when that width is under 720: 1080x2340 gives about 590.8, and 590.8 / 720
  // is about 0.82.
  const ScreenCase cases[] = {
      {720, 1280, 720, 1},
      {405, 720, 720, 1},
      {1080, 2340, 1280.0f * 1080 / 2340, (1080.0f * 1280) / (2340.0f * 720)},
      {1536, 2048, 960, 1},
  };
  for (const auto& c : cases) {
    HeadlessApp app({.width = c.width, .height = c.height});
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_FLOAT_EQ(app.app().canvasSize().x, c.canvasWidth);
    EXPECT_FLOAT_EQ(app.app().canvasSize().y, 1280);
    EXPECT_FLOAT_EQ(app.app().adaptationFactor(), c.factor);
  }
  HeadlessApp narrow({.width = 1080, .height = 2340});
  EXPECT_LT(narrow.app().adaptationFactor(), 1);
}

TEST(App, AdvanceRunsWholeFixedSteps) {
  HeadlessApp app;
  app.advance(0.5f);
  EXPECT_EQ(app.app().frameCount(), 30u);
  // A sixtieth of a second is no whole number of microseconds, so the time is compared with 30
  // steps and not with 500,000.
  EXPECT_EQ(app.app().gameTimeMicros(), 30 * App::FIXED_STEP_MICROS);
  app.advanceFrames(3);
  EXPECT_EQ(app.app().frameCount(), 33u);
}

// Keeps a reference to the test's vector, so no frame may run once that vector is gone.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void update(float) override { log_.push_back("component"); }

 private:
  std::vector<std::string>& log_;
};

// The three are registered in the reverse of the expected order, so the result can't come from the
// order of registration.
TEST(App, AFrameRunsTimersThenTweensThenComponents) {
  HeadlessApp app;
  std::vector<std::string> order;
  Node* node = app.app().root().add<Node>("probe");
  node->addComponent<Recorder>(order);
  tween::value(node, 0, 1, 1, [&](float) { order.push_back("tween"); });
  Scheduler::global().everyFrame(node, [&](float) {
    order.push_back("timer");
    return true;
  });
  app.advanceFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween", "component"}));
}

TEST(App, ClosingTheAppDropsItsTimersAndTweens) {
  int fired = 0;
  {
    App app({.headless = true, .silentAudio = true});
    // Neither the timer nor the tween has an owner node, so only the App's end can remove them.
    Scheduler::global().after(nullptr, 0.1f, [&] { ++fired; });
    tween::value(nullptr, 0, 1, 0.1f, [&](float) { ++fired; });
    EXPECT_EQ(Scheduler::global().count(), 1u);
    EXPECT_EQ(TweenManager::global().activeCount(), 1u);
  }
  EXPECT_EQ(Scheduler::global().count(), 0u);
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
  // Goes far past the 0.1 s both were set for: a callback left behind would run now and raise
  // fired.
  Scheduler::global().update(1'000'000);
  TweenManager::global().update(1'000'000);
  EXPECT_EQ(fired, 0);
}

// The pacing test below puts its image into child(0) and relies on this order.
TEST(App, TheTreeHasTheSceneRootBeforeThePersistentRoot) {
  HeadlessApp app;
  Node& root = app.app().root();
  ASSERT_EQ(root.childCount(), 2u);
  EXPECT_EQ(root.child(0)->name(), "Scene");
  EXPECT_EQ(root.child(1), &app.app().persistentRoot());
  EXPECT_EQ(app.app().persistentRoot().name(), "Persistent");
}

TEST(App, TheLocalClockReadsTheStartPlusGameTime) {
  HeadlessApp app;
  // Must equal the start time HeadlessApp sets. Ninety seconds later the clock reads 10:01:30,
  // hence minute 1.
  DateTime start = DateTime::fromDate(2026, 3, 2, 10, 0, 0);
  EXPECT_EQ(app.now().secondStamp(), start.secondStamp());
  app.advance(90);
  EXPECT_EQ(app.now().secondStamp(), start.secondStamp() + 90);
  EXPECT_EQ(app.now().minute(), 1);
}

TEST(App, TheDataFolderIsFreshAndRemovedAfterwards) {
  std::string dir;
  {
    HeadlessApp app;
    dir = app.dataDir();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

// A 405x720 window shows a 720x1280 canvas with its origin in the centre and y pointing up, so the
// window's top left corner is (-360, 640).
TEST(App, WindowPointsMapToCanvasUnits) {
  HeadlessApp app({.width = 405, .height = 720});
  Vec2 centre = app.app().windowToCanvas({202.5f, 360});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  Vec2 topLeft = app.app().windowToCanvas({0, 0});
  EXPECT_FLOAT_EQ(topLeft.x, -360);
  EXPECT_FLOAT_EQ(topLeft.y, 640);
}

// What the windowed loop is told after its frames: it sleeps only when
// nothing changed and nothing asked for a frame, until the next timer.
TEST(App, ItAsksForTheNextFrameWhileAnythingChangesEvenByLessThanAPixel) {
  TempAssets assets;
  HeadlessApp app({.width = 405, .height = 720, .renderEveryFrame = true, .registerGameScenes = false});
  assets.writePng("sprites/ui/dot.png", 80, 80, Color(1, 0, 0));
  Resources::global().setRoots({assets.root()});
  auto* dot = app.app().root().child(0)->add<Image>("dot", "ui/dot");
  dot->setSize({40, 40});
  app.advanceFrames(3);
  // Taking the pacing also resets it: this call discards what the setup frames raised, and the
  // next one shows the idle state.
  app.app().takePacing();
  FramePacer::After still = app.app().takePacing();
  EXPECT_FALSE(still.busy);
  EXPECT_FALSE(still.untilDue.has_value());

  // One canvas unit is 0.5625 window pixels here, so the 0.01 move below is about 0.006 of a
  // pixel: too little to draw, yet still a change.
  const uint64_t drawn = app.app().renderer().framesDrawn();
  dot->setPosition({0.01f, 0});  // a glide's last steps: no pixel changes
  dot->setRotation(0);           // and a value set to what it was counts for nothing
  app.advanceFrames(1);
  EXPECT_EQ(app.app().renderer().framesDrawn(), drawn) << "nothing to draw";
  EXPECT_TRUE(app.app().takePacing().busy) << "but the glide must go on";
  EXPECT_FALSE(app.app().takePacing().busy);

  App::requestFrame();  // a pause counted in an update, showing nothing
  EXPECT_TRUE(app.app().takePacing().busy);

  // A timer alone doesn't make the loop busy; it only reports the wait. No frame runs in between,
  // so the full 2.5 s is left, in microseconds.
  Scheduler::global().after(dot, 2.5f, [] {});
  const FramePacer::After timer = app.app().takePacing();
  EXPECT_FALSE(timer.busy);
  EXPECT_EQ(timer.untilDue, 2'500'000);
  tween::fadeTo(dot, 0.5f, 1.0f).delay(1);
  EXPECT_TRUE(app.app().takePacing().busy) << "a tween, even one still waiting for its delay";
}

}  // namespace
}  // namespace engine
