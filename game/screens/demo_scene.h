#pragma once
// The "Demo" scene: shows the engine and the app frame working before the
// game screens exist — a garden background, a title, three queued popups
// (the first closes itself after a second, revealing the next), a welcome
// toast, a few looping tweens and a frame-time label.
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"

class DemoScene : public engine::Component {
 public:
  static constexpr const char* NAME = "Demo";
  static constexpr int POPUP_COUNT = 3;
  static constexpr float FIRST_POPUP_CLOSE = 1.0f;  // seconds after the scene starts
  static constexpr float TOAST_DELAY = 0.85f;       // so a 2 s screenshot still shows it

  static engine::SceneDefinition definition();
  // Builds the static screen under the scene root; the controller opens the rest when it starts.
  static void build(engine::Node& sceneRoot);

  void start() override;

 private:
  void openPopup(int index);
  std::vector<engine::NodeRef> popups_;
};
