#include "engine/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources.h"

namespace engine {

float ScenePreload::progress() const {
  if (activated_) return 1.0f;
  if (unknown_) return 0.0f;
  // Exactly 0.9 once everything is warm: 0.9 * n / n rounds below it for some n
  // (3, 24, ...), and a loading bar waiting for 0.9 would never fill.
  if (warmed_ >= total_) return 0.9f;
  return 0.9f * static_cast<float>(warmed_) / static_cast<float>(total_);
}

bool ScenePreload::isDone() const { return activated_; }

void SceneManager::registerScene(SceneDefinition definition) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == definition.name; });
  if (it != scenes_.end())
    *it = std::move(definition);
  else
    scenes_.push_back(std::move(definition));
}

bool SceneManager::has(const std::string& name) const { return definition(name) != nullptr; }

const SceneDefinition* SceneManager::definition(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene.name == name) return &scene;
  return nullptr;
}

void SceneManager::load(const std::string& name) {
  if (!has(name)) {
    log::error("scene: no scene named \"" + name + "\" to load");
    return;
  }
  queued_ = name;
}

std::shared_ptr<ScenePreload> SceneManager::preload(const std::string& name) {
  auto preload = std::make_shared<ScenePreload>();
  preload->name_ = name;
  const SceneDefinition* scene = definition(name);
  if (!scene) {
    // It stays at 0 for good: a loading bar that never moves shows the fault.
    log::error("scene: no scene named \"" + name + "\" to preload");
    preload->unknown_ = true;
    return preload;
  }
  preload->total_ = scene->preloadResources.size();
  preloads_.push_back(preload);
  return preload;
}

void SceneManager::stepPreloads() {
  for (auto& preload : preloads_) {
    const SceneDefinition* scene = definition(preload->name_);
    if (preload->warmed_ < preload->total_) {
      if (scene && preload->warmed_ < scene->preloadResources.size())
        Resources::global().warm(scene->preloadResources[preload->warmed_]);
      ++preload->warmed_;
    }
    if (preload->warmed_ >= preload->total_ && preload->allowSceneActivation) {
      preload->activated_ = true;
      queued_ = preload->name_;
    }
  }
  std::erase_if(preloads_, [](const auto& p) { return p->activated_; });
}

void SceneManager::createEmptyRoot(Node& appRoot) {
  if (sceneRoot_) return;
  Node* root = appRoot.add<Node>("Scene");
  root->setAsFirstSibling();
  sceneRoot_ = NodeRef(root);
}

void SceneManager::endOfFrame(Node& appRoot) {
  stepPreloads();
  if (queued_.empty()) return;
  std::string name = std::move(queued_);
  queued_.clear();
  if (const SceneDefinition* scene = definition(name)) switchTo(appRoot, *scene);
}

bool SceneManager::busy() const {
  if (!queued_.empty()) return true;
  return std::any_of(preloads_.begin(), preloads_.end(), [](const auto& p) { return p->warmed_ < p->total_; });
}

void SceneManager::switchTo(Node& appRoot, const SceneDefinition& scene) {
  ++switches_;
  if (Node* old = sceneRoot_.get()) old->destroy();
  Node* root = appRoot.add<Node>("Scene");
  // Before the persistent root, so persistent overlays stay on top.
  root->setAsFirstSibling();
  sceneRoot_ = NodeRef(root);
  current_ = scene.name;
  // The builder may be replaced by a registration made while it runs: keep a copy.
  auto build = scene.build;
  if (build) build(*root);
}

}  // namespace engine
