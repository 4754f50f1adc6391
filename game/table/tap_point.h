#pragma once
// Where a finger reaches a node: its centre, or else a point of a grid over
// it that no other node covers. Bots and the keyboard tap through here, so
// blockers, popups and covering cards get the tap first, as with a finger.
#include <optional>

#include "engine/core/math.h"
#include "engine/node.h"

std::optional<engine::Vec2> visibleTapPoint(const engine::Node& view);
