/*
 * Measures where nodes land on the canvas by turning each node's local box into an upright world
 * rect. Two recursive walks build on that: one records path, rect, scale and rotation of the
 * active nodes, parents before children, the other gathers the paths of controls that leave the
 * canvas. Both stop at an inactive node, so its whole subtree is left out. The public functions
 * own the result vector and pass it down by reference, so the order of results is the order of the
 * walk.
 */
#include "support/screen_rects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/widgets.h"

namespace screen_rects {

// With the default slack of 0.5, an inner high edge at 100.4 still fits a high edge at 100, while
// 100.6 does not.
bool Rect::contains(const Rect& inner, float slack) const {
  return inner.low.x >= low.x - slack && inner.low.y >= low.y - slack && inner.high.x <= high.x + slack &&
         inner.high.y <= high.y + slack;
}

// The comparisons are strict, so rects that only share an edge do not intersect.
bool Rect::intersects(const Rect& other) const {
  return other.low.x < high.x && other.high.x > low.x && other.low.y < high.y && other.high.y > low.y;
}

Rect worldRect(const engine::Node& node) {
  // The pivot is a fraction of the size and sits at the local origin: size 100 x 40 with pivot
  // (0.5, 0.5) spans (-50, -20) to (50, 20).
  const engine::Vec2 low{-node.pivot().x * node.size().x, -node.pivot().y * node.size().y};
  const engine::Vec2 high = low + node.size();
  // Starts from a real corner, not from zero, which would stretch the box to the canvas origin.
  Rect out{node.toWorld(low), node.toWorld(low)};
  // Once the node is turned, any of the four corners can be the extreme one, so two opposite
  // corners are not enough.
  for (const engine::Vec2 corner : {low, high, engine::Vec2{low.x, high.y}, engine::Vec2{high.x, low.y}}) {
    const engine::Vec2 p = node.toWorld(corner);
    out.low = {std::min(out.low.x, p.x), std::min(out.low.y, p.y)};
    out.high = {std::max(out.high.x, p.x), std::max(out.high.y, p.y)};
  }
  return out;
}

Rect visibleCanvas() {
  const engine::Vec2 half = engine::App::current().canvasSize() / 2;
  return {engine::Vec2{0, 0} - half, half};
}

namespace {

void collectPlaced(const engine::Node& node, const std::string& path, std::vector<Placed>& out) {
  if (!node.active()) return;
  const engine::Node::WorldPlacement place = node.worldPlacement();
  out.push_back({path, worldRect(node), place.scale, place.rotation});
  for (const auto& child : node.children()) collectPlaced(*child, path + "/" + child->name(), out);
}

bool named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool centredIn(const Rect& view, const engine::Node& node) {
  const Rect r = worldRect(node);
  const engine::Vec2 c = (r.low + r.high) * 0.5f;
  return c.x >= view.low.x && c.x <= view.high.x && c.y >= view.low.y && c.y <= view.high.y;
}

void collectOutside(const engine::Node& node, const Rect& seen, const std::vector<std::string>& also,
                    const std::vector<std::string>& scrolling, std::vector<std::string>& out) {
  if (!node.active() || named(scrolling, node.name())) return;
  const Rect r = worldRect(node);
  const bool control = dynamic_cast<const engine::Button*>(&node) != nullptr || named(also, node.name());
  if (control && !seen.contains(r)) out.push_back(node.path());
  // A scroll view's children are its content nodes and their children the items, hence two levels
  // of loop. An item is admitted by its centre against the view's rect, but its controls are then
  // held to the canvas rect.
  if (dynamic_cast<const engine::ScrollView*>(&node)) {
    // Only what is scrolled into the view is on screen (the pager's page in view).
    for (const auto& content : node.children())
      for (const auto& item : content->children())
        if (item->active() && centredIn(r, *item)) collectOutside(*item, seen, also, scrolling, out);
    return;
  }
  for (const auto& child : node.children()) collectOutside(*child, seen, also, scrolling, out);
}

}  // namespace

std::string Placed::text() const {
  // Only the numbers go through the fixed buffer; the path is joined afterwards, so its length
  // cannot cut them off.
  char line[256];
  std::snprintf(line, sizeof line, " [%.2f %.2f | %.2f %.2f] x%.3f,%.3f r%.2f", rect.low.x, rect.low.y, rect.high.x,
                rect.high.y, scale.x, scale.y, rotation);
  return path + line;
}

bool Placed::same(const Placed& other) const {
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.02f; };
  auto nearV = [&near](engine::Vec2 a, engine::Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); };
  return path == other.path && nearV(rect.low, other.rect.low) && nearV(rect.high, other.rect.high) &&
         nearV(scale, other.scale) && near(rotation, other.rotation);
}

std::vector<Placed> layoutOf(const engine::Node& root) {
  std::vector<Placed> out;
  collectPlaced(root, root.name(), out);
  return out;
}

std::vector<std::string> controlsOutside(const engine::Node& root, const std::vector<std::string>& alsoNamed,
                                         const std::vector<std::string>& scrolling) {
  std::vector<std::string> out;
  collectOutside(root, visibleCanvas(), alsoNamed, scrolling, out);
  return out;
}

}  // namespace screen_rects
