#pragma once
// A weak handle to a component: empty once the component's node is destroyed.
// Components live exactly as long as their node, so the node's weak handle
// tells whether the component pointer is still good.
#include "engine/node.h"

namespace engine {

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component)  // NOLINT: implicit on purpose, like NodeRef
      : node_(component ? component->node() : nullptr), component_(component) {}
  T* get() const { return node_ ? component_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ComponentRef& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { *this = ComponentRef(); }

 private:
  NodeRef node_;
  T* component_ = nullptr;
};

}  // namespace engine
