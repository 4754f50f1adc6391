#pragma once
// Calls `action` when its node is tapped. (Global namespace; the engine's own
// engine::PointerEvent is the event record, a different thing.)
#include <functional>

#include "engine/node.h"

class PointerEvent : public engine::Component {
 public:
  std::function<void()> action;
  void start() override;
};
