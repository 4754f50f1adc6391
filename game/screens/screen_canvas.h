#pragma once
// A screen's scene: its layout template built as the scene's full-canvas
// "Canvas" with its controller added, or an error line when the layout is missing.
#include <string>

#include "engine/node.h"
#include "engine/scene.h"

class ScreenCanvas {
 public:
  // Builds `layout` under `root` as "Canvas"; null (logged) when it is missing.
  static engine::Node* build(engine::Node& root, const std::string& layout);

  // The scene named after its layout, whose Canvas carries the controller T.
  template <class T>
  static engine::SceneDefinition scene(const std::string& name, std::vector<std::string> preload) {
    engine::SceneDefinition def;
    def.name = name;
    def.build = [name](engine::Node& root) {
      if (engine::Node* canvas = build(root, name)) canvas->addComponent<T>();
    };
    def.preloadResources = std::move(preload);
    return def;
  }
};
