#pragma once
// What the screen shows where: a node's rect on the canvas, the laid-out
// tree as text (to compare two layouts line by line), and the controls that
// reach past the visible canvas.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"

namespace screen_rects {

struct Rect {
  engine::Vec2 low;
  engine::Vec2 high;
  bool contains(const Rect& inner, float slack = 0.5f) const;
  bool intersects(const Rect& other) const;
};

// The node's rect on the canvas (the box around it when it is turned).
Rect worldRect(const engine::Node& node);
// The canvas the window shows, around its centre.
Rect visibleCanvas();

// Where an active node is laid out: its path, rect, world scale and rotation.
struct Placed {
  std::string path;
  Rect rect;
  engine::Vec2 scale;
  float rotation;
  std::string text() const;
  // The same node at the same place, within two hundredths of a unit.
  bool same(const Placed& other) const;
};
// Every active node under `root`, parents first.
std::vector<Placed> layoutOf(const engine::Node& root);

// The active buttons under `root` (and the nodes named in `alsoNamed`) whose
// rects leave the visible canvas. Content of a scroll view counts only where
// it is scrolled into view (its centre inside the view), and the strips
// named in `scrolling` are skipped: they run past the edges on purpose.
std::vector<std::string> controlsOutside(const engine::Node& root, const std::vector<std::string>& alsoNamed = {},
                                         const std::vector<std::string>& scrolling = {});

}  // namespace screen_rects
