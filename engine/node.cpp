/*
 * Keeps the scene tree: who owns a node, how it dies, where it lies in the world, and the update
 * and draw walks. A parent owns its children, while NodeRefs share a cell holding the node's
 * address, so clearing that cell turns them all null at once. destroy() detaches a subtree,
 * notifies its components and parks it in the graveyard, so raw pointers still in use on the call
 * stack stay valid until flushDestroyed() frees it. The counters, graveyard, update stack and
 * persistent parent are statics without a lock, so nodes must stay on one thread.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"

namespace engine {

namespace {

size_t& liveNodes() {
  static size_t count = 0;
  return count;
}

uint64_t& changeCount() {
  static uint64_t count = 0;
  return count;
}

// Destroyed subtrees wait here until the end of the frame.
std::vector<std::unique_ptr<Node>>& graveyard() {
  static std::vector<std::unique_ptr<Node>> nodes;
  return nodes;
}

// Shared by the nested updateTree calls: each call pushes its children's
// cells on top and pops them when done, so a pass allocates nothing once warm.
std::vector<std::shared_ptr<Node*>>& updateStack() {
  static std::vector<std::shared_ptr<Node*>> cells;
  return cells;
}

NodeRef& persistentParent() {
  static NodeRef parent;
  return parent;
}

float safeDivide(float value, float by) { return std::fabs(by) < 1e-6f ? 0.0f : value / by; }

// The parent's rect centre in the parent's own space: children are placed from there.
Vec2 centreOffset(const Node& node) {
  // Zero for a centred pivot; with pivot (0, 0) and size 200 by 100 it is (100, 50).
  return scaled(Vec2{0.5f, 0.5f} - node.pivot(), node.size());
}

}  // namespace

NodeRef::NodeRef(const Node* node) : cell_(node ? node->cell_ : nullptr) {}

Node::Node(std::string name) : name_(std::move(name)), cell_(std::make_shared<Node*>(this)) {
  ++liveNodes();
}

Node::~Node() {
  *cell_ = nullptr;
  --liveNodes();
}

size_t Node::liveCount() { return liveNodes(); }

uint64_t Node::changes() { return changeCount(); }

void Node::noteChange() { ++changeCount(); }

Node* Node::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::addChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  raw->parent_ = this;
  noteChange();
  children_.push_back(std::move(child));
  // A child given to a dead node dies with it rather than outliving its refs.
  if (destroyed_) raw->destroy();
  return raw;
}

// A node counts as its own ancestor, so setParent() also refuses to put a node under itself.
bool Node::isAncestorOf(const Node* node) const {
  for (const Node* n = node; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

void Node::setParent(Node* newParent) {
  if (!newParent || newParent == parent_ || destroyed_) return;
  if (isAncestorOf(newParent)) {
    log::error("Node::setParent: '" + path() + "' cannot move under its own descendant");
    return;
  }
  if (!parent_) {
    log::error("Node::setParent: '" + name_ + "' has no parent, so nothing here owns it");
    return;
  }
  // position_ is kept, so the node may jump on screen when the two parents are placed differently;
  // no onEnable or onDisable runs here either.
  newParent->addChild(parent_->removeChild(this));
}

// Hands ownership to the caller, or gives null for a node that is not a child. Dropping the result
// frees the node at once, without the notifications destroy() sends.
std::unique_ptr<Node> Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

// Matches direct children segment by segment and takes the first of equal names, without going
// back to try the next. An empty path or segment, as in "a/" or "a//b", finds nothing.
Node* Node::find(std::string_view path) const {
  const Node* current = this;
  while (true) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    if (segment.empty()) return nullptr;
    auto it = std::find_if(current->children_.begin(), current->children_.end(),
                           [segment](const std::unique_ptr<Node>& c) { return c->name_ == segment; });
    if (it == current->children_.end()) return nullptr;
    current = it->get();
    if (slash == std::string_view::npos) return const_cast<Node*>(current);
    path.remove_prefix(slash + 1);
  }
}

std::string Node::path() const {
  if (!parent_) return name_;
  std::vector<const Node*> chain;
  for (const Node* n = this; n->parent_; n = n->parent_) chain.push_back(n);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto from = static_cast<size_t>(siblingIndex());
  auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
  // Shifts the siblings in between by one: moving A from 0 to 2 in A B C D gives B C A D.
  if (from < to)
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  else if (to < from)
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  if (from != to) noteChange();
}

void Node::setAsLastSibling() { setSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void Node::setAsFirstSibling() { setSiblingIndex(0); }

void Node::destroy() {
  if (destroyed_) return;
  noteChange();
  // Detached first, so onDestroy handlers no longer find the node under its parent. A node without
  // a parent stays with its outside owner and skips the graveyard.
  std::unique_ptr<Node> owned = parent_ ? parent_->removeChild(this) : nullptr;
  markDestroyed();
  notifyDestroy();
  // Only after the onDestroy calls, which can therefore still follow refs into this subtree.
  clearRefs();
  if (owned) graveyard().push_back(std::move(owned));
}

// The whole subtree is marked before any onDestroy runs, so a destroy()
// called from an onDestroy inside it is a no-op and the child lists hold still.
void Node::markDestroyed() {
  destroyed_ = true;
  for (auto& c : children_) c->markDestroyed();
}

void Node::notifyDestroy() {
  // Looped by index because an onDestroy may attach a component, which can reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->onDestroy();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->notifyDestroy();
}

void Node::clearRefs() {
  *cell_ = nullptr;
  for (auto& c : children_) c->clearRefs();
}

void Node::flushDestroyed() {
  // Freeing may destroy more nodes (component destructors); loop until quiet.
  auto& dead = graveyard();
  while (!dead.empty()) {
    // Moved out first, so nodes destroyed by these destructors land in the emptied graveyard, not
    // in the vector being cleared.
    std::vector<std::unique_ptr<Node>> batch = std::move(dead);
    dead.clear();
    batch.clear();
  }
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::setActive(bool active) {
  if (active == active_) return;
  bool wasActive = activeInHierarchy();
  active_ = active;
  noteChange();
  // Under an inactive parent only the flag changes: components hear of a switch only when it
  // alters the effective state.
  if (!destroyed_ && wasActive != activeInHierarchy()) notifyActive(active);
}

void Node::notifyActive(bool active) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (active)
      components_[i]->onEnable();
    else
      components_[i]->onDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->notifyActive(active);
}

void Node::setPersistentParent(Node* parent) { persistentParent() = NodeRef(parent); }

void Node::markPersistent() {
  Node* target = persistentParent().get();
  if (!target) {
    log::warning("Node::markPersistent: no persistent root for '" + name_ + "'");
    return;
  }
  setParent(target);
}

Vec2 Node::effectiveScale() const {
  if (tilt_.x == 0 && tilt_.y == 0) return scale_;  // cos 0 is 1: the same, without the cosines
  float toRad = std::numbers::pi_v<float> / 180.0f;
  return {scale_.x * std::cos(tilt_.y * toRad), scale_.y * std::cos(tilt_.x * toRad)};
}

Node::WorldPlacement Node::worldPlacement() const {
  if (!parent_) return {position_, rotation_, effectiveScale()};
  return placedUnder(parent_->worldPlacement());
}

Node::WorldPlacement Node::placedUnder(const WorldPlacement& up) const {
  // With a centred pivot, a parent at x 10 with scale 2 and no rotation puts a child at position 5
  // at 10 + 5 * 2 = 20.
  Vec2 local = centreOffset(*parent_) + position_;
  return {up.position + rotated(scaled(local, up.scale), up.rotation), up.rotation + rotation_,
          scaled(up.scale, effectiveScale())};
}

Vec2 Node::worldPosition() const { return worldPlacement().position; }

float Node::worldRotation() const { return worldPlacement().rotation; }

Vec2 Node::worldScale() const { return worldPlacement().scale; }

void Node::setWorldPosition(Vec2 p) {
  position_ = parent_ ? parent_->toLocal(p) - centreOffset(*parent_) : p;
}

Vec2 Node::toWorld(Vec2 localPoint) const {
  WorldPlacement w = worldPlacement();
  return w.position + rotated(scaled(localPoint, w.scale), w.rotation);
}

// A zero scale on an axis (a card tilted edge-on) maps that axis to 0.
Vec2 Node::toLocal(Vec2 worldPoint) const {
  WorldPlacement w = worldPlacement();
  Vec2 unrotated = rotated(worldPoint - w.position, -w.rotation);
  return {safeDivide(unrotated.x, w.scale.x), safeDivide(unrotated.y, w.scale.y)};
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
  WorldPlacement w = worldPlacement();
  // toLocal() maps every point to 0 on a flattened axis, and 0 can lie inside the rect, so without
  // this an edge-on node could be hit from far away.
  if (std::fabs(w.scale.x) < 1e-6f || std::fabs(w.scale.y) < 1e-6f) return false;
  Vec2 local = toLocal(worldPoint);
  Vec2 low = scaled(Vec2{0, 0} - pivot_, size_);
  Vec2 high = scaled(Vec2{1, 1} - pivot_, size_);
  return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

Component* Node::attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  component->node_ = this;
  noteChange();
  components_.push_back(std::move(component));
  Component* attached = components_.back().get();
  // Runs once the component is in the list and knows its node; start() waits for the first
  // updateTree().
  attached->awake();
  return attached;
}

void Node::updateTree(float dt) {
  if (!active_ || destroyed_) return;
  // Fixed up front, so a component attached during this loop first updates in the next pass.
  size_t componentCount = components_.size();
  for (size_t i = 0; i < componentCount && active_ && !destroyed_; ++i) {
    Component* c = components_[i].get();
    if (!c->started_) {
      c->started_ = true;
      c->start();
      if (!active_ || destroyed_) break;
    }
    c->update(dt);
  }
  auto& stack = updateStack();
  size_t base = stack.size();
  // A snapshot of cells, not pointers: a child destroyed meanwhile reads null, one moved away
  // fails the parent check, and one added waits for the next pass.
  for (auto& c : children_) stack.push_back(c->cell_);
  size_t end = stack.size();
  for (size_t i = base; i < end && active_ && !destroyed_; ++i) {
    // Indexed afresh each time, since nested calls push onto the same vector and may reallocate
    // it.
    Node* c = *stack[i];
    if (c && c->parent_ == this) c->updateTree(dt);
  }
  stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
}

void Node::renderTree(Renderer& renderer, float parentAlpha, const WorldPlacement* parentPlace) const {
  if (!active_) return;
  float alpha = parentAlpha * groupAlpha_;
  if (alpha <= 0) return;
  // Only the node where drawing starts walks up its parents; those below take one step from the
  // placement handed down.
  const WorldPlacement place = parentPlace && parent_ ? placedUnder(*parentPlace) : worldPlacement();
  draw(renderer, alpha, place);
  beginChildren(renderer, place);
  for (const auto& c : children_) c->renderTree(renderer, alpha, &place);
  endChildren(renderer);
}

}  // namespace engine
