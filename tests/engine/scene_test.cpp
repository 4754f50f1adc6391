/*
 * Drives scene changes frame by frame through a headless app: a plain load, a preload that can be
 * held back, and requests for unknown names. Scenes are registered with a builder and a list of
 * resources to warm. Requests take effect as frames advance, so the tests check the state both
 * before and after advanceFrames().
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/headless_app.h"

namespace engine {
namespace {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& scenes = app.app().scenes();
    scenes.registerScene({"First", [](Node& root) { root.add<Node>("Canvas")->add<Node>("marker1"); }, {}});
    // The three resources do not exist, yet each still counts as a step of the preload.
    scenes.registerScene({"Second", [](Node& root) { root.add<Node>("Canvas")->add<Node>("marker2"); },
                          {"no/such/a", "no/such/b", "no/such/c"}});
  }
  SceneManager& scenes() { return app.app().scenes(); }
  HeadlessApp app;
};

TEST_F(SceneTest, ALoadSwitchesAtTheEndOfTheFrame) {
  ASSERT_TRUE(app.loadScene("First"));
  NodeRef oldMarker = app.find("Scene/Canvas/marker1");
  ASSERT_TRUE(oldMarker);
  scenes().load("Second");
  // load() only files the request: the old scene and references to its nodes stay valid until the
  // frame has run.
  EXPECT_EQ(scenes().currentName(), "First");
  EXPECT_TRUE(oldMarker);
  app.advanceFrames(1);
  EXPECT_EQ(scenes().currentName(), "Second");
  EXPECT_FALSE(oldMarker);
  EXPECT_NE(app.find("Scene/Canvas/marker2"), nullptr);
  // The old scene root is gone, and the new one takes its place as the first child.
  EXPECT_EQ(app.app().root().childCount(), 2u);
  EXPECT_EQ(app.app().root().child(0), scenes().sceneRoot());
}

TEST_F(SceneTest, PersistentNodesSurviveASceneChange) {
  ASSERT_TRUE(app.loadScene("First"));
  Node* keeper = app.find("Scene/Canvas")->add<Node>("keeper");
  keeper->markPersistent();
  NodeRef keeperRef(keeper);
  ASSERT_TRUE(app.loadScene("Second"));
  EXPECT_TRUE(keeperRef);
  // The node itself is moved, not copied: the same pointer is found under its new parent.
  EXPECT_EQ(app.find("Persistent/keeper"), keeper);
}

TEST_F(SceneTest, APreloadHoldsAtNineTenthsUntilActivationIsAllowed) {
  ASSERT_TRUE(app.loadScene("First"));
  auto preload = scenes().preload("Second");
  preload->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(preload->progress(), 0);
  // One resource is handled per frame, each worth 0.9 / 3 = 0.3; the last two frames show the
  // hold.
  const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
  for (float e : expected) {
    app.advanceFrames(1);
    EXPECT_FLOAT_EQ(preload->progress(), e);
    EXPECT_FALSE(preload->isDone());
    EXPECT_EQ(scenes().currentName(), "First");
  }
  preload->allowSceneActivation = true;
  app.advanceFrames(1);
  EXPECT_TRUE(preload->isDone());
  EXPECT_FLOAT_EQ(preload->progress(), 1);
  EXPECT_EQ(scenes().currentName(), "Second");
  EXPECT_NE(app.find("Scene/Canvas/marker2"), nullptr);
}

// Every resource count reaches exactly 0.9, which a loading bar waits for
// (0.9 * n / n alone rounds below it for 3 or 24).
TEST_F(SceneTest, AWarmPreloadStandsAtExactlyNineTenths) {
  for (size_t count : {3u, 24u, 25u}) {
    const std::string name = "Warm" + std::to_string(count);
    scenes().registerScene({name, [](Node& root) { root.add<Node>("Canvas"); },
                            std::vector<std::string>(count, "no/such/resource")});
    auto preload = scenes().preload(name);
    preload->allowSceneActivation = false;
    app.advanceFrames(static_cast<int>(count));
    EXPECT_EQ(preload->progress(), 0.9f) << count;
  }
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndLogged) {
  log::setQuiet(true);
  uint64_t before = log::lineCount();
  scenes().load("Nowhere");
  auto preload = scenes().preload("Nowhere");
  app.advanceFrames(3);
  log::setQuiet(false);
  // One line each for load() and preload(); the three frames that follow add none.
  EXPECT_EQ(log::lineCount(), before + 2);
  EXPECT_FALSE(app.loadScene("Nowhere"));
  // The refused preload still returns an object, which simply never progresses over those frames.
  EXPECT_FLOAT_EQ(preload->progress(), 0);
  EXPECT_FALSE(preload->isDone());
}

}  // namespace
}  // namespace engine
