#pragma once
// Scenes by name ("StartScene", "GameScene", ...). load() is queued and runs
// at the end of the frame: the old scene's tree is destroyed, persistent nodes
// survive, and the new scene's builder fills a fresh scene root. preload()
// warms the new scene's resources over several frames, reports progress and
// holds at 0.9 until activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

struct SceneDefinition {
  std::string name;
  // Builds the scene under its root (the root is the scene's "Scene" node).
  std::function<void(Node& sceneRoot)> build;
  // Resource names to warm during a preload (sprites, templates, sounds, texts).
  std::vector<std::string> preloadResources;
};

class ScenePreload {
 public:
  float progress() const;            // 0..0.9 while loading, 1 once activated
  bool isDone() const;               // activated
  bool allowSceneActivation = true;  // false holds the load at 0.9
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  size_t warmed_ = 0;
  size_t total_ = 0;
  bool activated_ = false;
  bool unknown_ = false;  // no such scene: stays at 0
};

class SceneManager {
 public:
  void registerScene(SceneDefinition definition);
  bool has(const std::string& name) const;
  // Queues a switch to the scene at the end of this frame.
  void load(const std::string& name);
  std::shared_ptr<ScenePreload> preload(const std::string& name);
  const std::string& currentName() const { return current_; }
  const std::string& queuedName() const { return queued_; }
  Node* sceneRoot() const { return sceneRoot_.get(); }
  // A switch is queued or a preload still warms resources: frames must keep coming.
  bool busy() const;
  // Counts the scene switches made so far.
  uint64_t switches() const { return switches_; }

  // Called by the app: an empty "Scene" root first in the app root, so the
  // tree has its shape before any scene is loaded.
  void createEmptyRoot(Node& appRoot);
  // Called by the app: steps preloads (one resource each per frame), then
  // performs a queued switch.
  void endOfFrame(Node& appRoot);

 private:
  const SceneDefinition* definition(const std::string& name) const;
  void stepPreloads();
  void switchTo(Node& appRoot, const SceneDefinition& scene);

  std::vector<SceneDefinition> scenes_;
  std::string current_;
  std::string queued_;
  NodeRef sceneRoot_;
  std::vector<std::shared_ptr<ScenePreload>> preloads_;
  uint64_t switches_ = 0;
};

}  // namespace engine
