#include "game/table/tap_point.h"

#include "engine/app.h"
#include "engine/input.h"

namespace {

constexpr int TAP_GRID = 5;  // points tried across a node for a visible spot

}  // namespace

std::optional<engine::Vec2> visibleTapPoint(const engine::Node& view) {
  if (!view.activeInHierarchy()) return std::nullopt;
  engine::Node& root = engine::App::current().root();
  const engine::Vec2 size = view.size();
  // The centre first, then a grid over the node: a neighbour may lie over part of it.
  for (int i = -1; i < TAP_GRID * TAP_GRID; ++i) {
    engine::Vec2 local{0, 0};
    if (i >= 0) {
      local.x = (static_cast<float>(i % TAP_GRID) / (TAP_GRID - 1) - 0.5f) * size.x * 0.9f;
      local.y = (static_cast<float>(i / TAP_GRID) / (TAP_GRID - 1) - 0.5f) * size.y * 0.9f;
    }
    const engine::Vec2 point = view.toWorld(local);
    if (engine::Input::hitTest(root, point) == &view) return point;
  }
  return std::nullopt;
}
