#pragma once
// The pre-level video offer "Prefabs/gameAd3card": a reward for watching a
// video, or the close action when the player declines.
#include <cstdint>
#include <functional>

#include "engine/node.h"

class GameAd3Card {
 public:
  // Opens the offer on the screen. Until videos exist the offer is declined
  // at once, so the close action (the pre-level step) still runs.
  static void open(engine::Node* screen, std::function<void(int32_t)> action, std::function<void()> closeAction);
};
