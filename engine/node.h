#pragma once
// The scene tree. A node owns its children; its position is relative to the
// parent's centre in canvas units, y up, rotation in degrees counter-clockwise.
// destroy() detaches a node at once (its NodeRefs turn empty) and frees it at
// the end of the frame, so a node may destroy itself inside its own callback.
//
// A node's own ("local") space has its origin at the pivot and is not rotated
// or scaled; its rect spans -pivot*size .. (1-pivot)*size there. World
// placement composes positions exactly and sums rotations / multiplies scales,
// which is also how the renderer draws, so hit-tests match what is seen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class Renderer;
struct PointerEvent;

// A weak handle to a node: empty once the node is destroyed.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(const Node* node);  // NOLINT: implicit on purpose, refs are taken everywhere
  Node* get() const { return cell_ ? *cell_ : nullptr; }
  template <class T>
  T* as() const { return dynamic_cast<T*>(get()); }
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }
  void reset() { cell_.reset(); }

 private:
  std::shared_ptr<Node* const> cell_;
};

// Behaviour attached to a node (the game's controllers and small behaviours).
// awake() runs once, as the component is attached (its node may not be in the
// tree yet: a template attaches while it builds);
// start() runs before the node's first update after the component was added;
// update() runs every frame while the node is active in the tree;
// onDestroy() runs when the node is destroyed (before its refs are cleared).
class Component {
 public:
  virtual ~Component() = default;
  virtual void awake() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onDestroy() {}
  // Called when the node (or an ancestor) becomes active again / inactive.
  virtual void onEnable() {}
  virtual void onDisable() {}
  Node* node() const { return node_; }

 private:
  friend class Node;
  Node* node_ = nullptr;
  bool started_ = false;
};

class Node {
 public:
  explicit Node(std::string name = "Node");
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ----- identity and tree
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Node* child(size_t index) const;
  // Takes ownership; appended last (drawn on top of its siblings). Returns the child.
  Node* addChild(std::unique_ptr<Node> child);
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    addChild(std::move(owned));
    return raw;
  }
  // Moves this node under another parent (keeping its local transform).
  void setParent(Node* newParent);
  // Detaches and returns ownership of a direct child.
  std::unique_ptr<Node> removeChild(Node* child);
  // Finds a descendant by exact child names, "topBg/coinBg/Image"; null if absent.
  Node* find(std::string_view path) const;
  template <class T>
  T* find(std::string_view path) const { return dynamic_cast<T*>(find(path)); }
  // "Canvas/popup/bg": names from below the topmost ancestor down, so that
  // root.find(node->path()) finds the node again; a node without a parent
  // gives its own name.
  std::string path() const;

  int siblingIndex() const;  // 0 without a parent
  void setSiblingIndex(int index);  // clamped to the sibling range
  void setAsLastSibling();   // drawn on top of its siblings
  void setAsFirstSibling();

  // ----- lifetime
  // Detach now, free at the end of the frame; idempotent. The onDestroy of the
  // subtree's components run parent first (a controller still reaches its
  // children), then every NodeRef of the subtree turns empty. A node without a
  // parent (a root owned elsewhere) is marked and notified but its owner frees it.
  void destroy();
  bool isDestroyed() const { return destroyed_; }
  // Frees every node destroyed so far (the app calls this at the end of a frame).
  static void flushDestroyed();

  // ----- state
  bool active() const { return active_; }
  void setActive(bool active);
  bool activeInHierarchy() const;
  // Survives scene changes (kept under the app's persistent root).
  void markPersistent();
  // Where markPersistent() moves nodes; the app sets its persistent root here.
  static void setPersistentParent(Node* parent);

  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { assign(position_, p); }
  void setPosition(float x, float y) { assign(position_, Vec2{x, y}); }
  float rotation() const { return rotation_; }  // degrees, counter-clockwise
  void setRotation(float degrees) { assign(rotation_, degrees); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 s) { assign(scale_, s); }
  void setScale(float s) { assign(scale_, Vec2{s, s}); }
  // Tilt about the x and y axes in degrees, drawn as a cosine squash (card flips).
  Vec2 tilt() const { return tilt_; }
  void setTilt(Vec2 t) { assign(tilt_, t); }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { assign(size_, s); }
  // Pivot in the node's own rect, (0.5, 0.5) = centre; the position places the pivot.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { assign(pivot_, p); }
  // Colour (tint and own alpha) of what this node draws.
  Color color() const { return color_; }
  void setColor(Color c) { assign(color_, c); }
  void setAlpha(float a) { assign(color_.a, a); }
  // Alpha multiplied into this node and its whole subtree (a "canvas group").
  float groupAlpha() const { return groupAlpha_; }
  void setGroupAlpha(float a) { assign(groupAlpha_, a); }

  // The scale actually drawn: scale with the tilt squash (cos of tilt y on x,
  // cos of tilt x on y).
  Vec2 effectiveScale() const;

  // World (canvas) placement, composed from the ancestors: position, the sum of
  // rotations and the product of scales (tilt squash included).
  struct WorldPlacement {
    Vec2 position;   // of the pivot
    float rotation;  // degrees, counter-clockwise
    Vec2 scale;
  };
  WorldPlacement worldPlacement() const;
  // This node's world placement under a parent placed at `up`.
  WorldPlacement placedUnder(const WorldPlacement& up) const;
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 p);
  float worldRotation() const;
  Vec2 worldScale() const;
  Vec2 toLocal(Vec2 worldPoint) const;   // into this node's own space (pivot at origin)
  Vec2 toWorld(Vec2 localPoint) const;
  // True when the canvas point lies inside this node's rect.
  bool containsWorldPoint(Vec2 worldPoint) const;

  // ----- input: a node that takes taps is a hit-test target and swallows the
  // tap, whether or not it has handlers. The topmost target under the pointer wins.
  bool takesTaps() const { return takesTaps_; }
  void setTakesTaps(bool takes) { takesTaps_ = takes; }
  std::function<void(const PointerEvent&)> onPointerDown;
  std::function<void(const PointerEvent&)> onPointerUp;   // also when released outside
  std::function<void(const PointerEvent&)> onClick;       // released inside after a press
  std::function<void(const PointerEvent&)> onDrag;        // pointer moved while pressed here
  // Lets a scroll view take over a press that turned into a drag.
  virtual bool wantsDragFromChild() const { return false; }

  // ----- components
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Node* n = this; n; n = n->parent())
      if (auto* t = n->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs start/update on the components of this subtree (active nodes only).
  // Children added during the pass wait for the next frame; destroyed ones
  // (and the rest of a node that destroyed itself) are skipped.
  void updateTree(float dt);
  // Draws this active subtree in child order: draw(), then beginChildren(),
  // the children, endChildren(). `parentAlpha` is the product of the group
  // alphas above; a subtree whose product is 0 is skipped. `parentPlace` is
  // the parent's world placement (null for a node drawn as the root), so the
  // walk composes each placement once.
  void renderTree(Renderer& renderer, float parentAlpha, const WorldPlacement* parentPlace) const;
  // What this node itself draws with `alpha` = the group alphas down to and
  // including this node (its own colour alpha is the draw's concern), at
  // its world placement.
  virtual void draw(Renderer& /*renderer*/, float /*alpha*/, const WorldPlacement& /*place*/) const {}
  // Hooks around the children's drawing (a clip push / pop for Mask).
  virtual void beginChildren(Renderer& /*renderer*/, const WorldPlacement& /*place*/) const {}
  virtual void endChildren(Renderer& /*renderer*/) const {}

  // Number of live nodes in the process (tests, benchmarks).
  static size_t liveCount();
  // Counts the changes to nodes: added, given a component, switched on or
  // off, moved, turned, resized, recoloured, and the widgets' looks. A frame
  // loop that sees it move runs the next frame too, even when no pixel
  // changed yet (a new component still has to start, a slow glide moves
  // less than a pixel a frame).
  static uint64_t changes();

 protected:
  // Counts a change (see changes()).
  static void noteChange();
  // Sets a field, counting a change only when the value differs.
  template <class T>
  void assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    noteChange();
  }

 private:
  void markDestroyed();
  void notifyDestroy();
  void clearRefs();
  void notifyActive(bool active);
  bool isAncestorOf(const Node* node) const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Node*> cell_;  // shared with NodeRefs; nulled on destroy
  bool active_ = true;
  bool destroyed_ = false;
  bool takesTaps_ = false;
  Vec2 position_{};
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  Vec2 tilt_{};
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Color color_{};
  float groupAlpha_ = 1;

  friend class NodeRef;
};

}  // namespace engine
