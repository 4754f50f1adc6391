#pragma once
// The scene "GameScene": the card table built from the "GameScene" layout
// with its GameControl, which deals the level at once.
#include "engine/scene.h"

class GameControl;

class GameScene {
 public:
  static constexpr const char* NAME = "GameScene";
  static engine::SceneDefinition definition();
  // Builds the screen under the scene root and starts the level; null when
  // the layout is missing.
  static GameControl* build(engine::Node& sceneRoot);
};
