#pragma once
// A behaviour that exists once and survives scene changes: the first
// Instance() makes a persistent node named after the class (T::CLASS_NAME)
// and adds the behaviour to it. If that node dies (the app was torn down, as
// between tests) the next Instance() makes a fresh one.
#include <string>

#include "engine/app.h"
#include "engine/node.h"

template <class T>
class SingletonMonoBase : public engine::Component {
 public:
  // The live instance, made on first request; null only when no app runs.
  static T* Instance() {
    if (instanceNode()) return instance();
    if (!engine::App::exists()) return nullptr;
    auto* node = engine::App::current().persistentRoot().add<engine::Node>(std::string(T::CLASS_NAME));
    instance() = node->template addComponent<T>();
    instanceNode() = engine::NodeRef(node);
    return instance();
  }
  // The instance if one lives, without making it.
  static T* Existing() { return instanceNode() ? instance() : nullptr; }

 private:
  static T*& instance() {
    static T* live = nullptr;
    return live;
  }
  static engine::NodeRef& instanceNode() {
    static engine::NodeRef node;
    return node;
  }
};
