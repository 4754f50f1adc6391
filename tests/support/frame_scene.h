#pragma once
// A headless app on a bare scene "FrameTest" that has only a full-canvas
// "Canvas", with the frame's template behaviours registered and the
// process-wide frame flags reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "game/frame/frame_components.h"
#include "game/frame/utils.h"
#include "support/headless_app.h"

inline void registerBareScene(engine::SceneManager& scenes, const std::string& name) {
  scenes.registerScene({name, [](engine::Node& root) {
                          auto* canvas = root.add<engine::Node>("Canvas");
                          canvas->setSize(engine::App::current().canvasSize());
                        }, {}});
}

class FrameScene : public ::testing::Test {
 protected:
  explicit FrameScene(HeadlessOptions options = {}) : app(options) {
    wasQuiet_ = engine::log::quiet();
    engine::log::setQuiet(true);
    Utils::isLaoding = false;
    Utils::isLoadAding = false;
    registerFrameComponents(engine::Resources::global());
    registerBareScene(app.app().scenes(), "FrameTest");
    registerBareScene(app.app().scenes(), "FrameTest2");
    EXPECT_TRUE(app.loadScene("FrameTest"));
  }
  ~FrameScene() override { engine::log::setQuiet(wasQuiet_); }

  engine::Node* canvas() { return app.find("Scene/Canvas"); }
  // Direct children of the Canvas with this name.
  int countOnCanvas(const std::string& name) {
    int n = 0;
    for (const auto& child : canvas()->children()) n += child->name() == name;
    return n;
  }

  HeadlessApp app;

 private:
  bool wasQuiet_ = false;
};
