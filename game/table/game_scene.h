#pragma once
// The scene "GameScene": the card table built from the "GameScene" layout
// with its GameControl, which deals the level at once. The same screen
// serves under other names with a look of their own: a background of its
// own and an overlay template laid over the table (under its blocker and its
// popups), whose behaviours join the level (a LevelTarget among them).
#include <string>

#include "engine/scene.h"

class GameControl;

class GameScene {
 public:
  static constexpr const char* NAME = "GameScene";
  // What a scene of the game screen adds to it (nothing for "GameScene").
  struct Look {
    std::string background;  // the table's picture instead of the map scene's
    std::string overlay;     // a template laid over the table
  };
  static engine::SceneDefinition definition(const std::string& name = NAME, Look look = {});
  // Builds the screen under the scene root and starts the level; null when
  // the layout is missing.
  static GameControl* build(engine::Node& sceneRoot, const Look& look = {});
};
