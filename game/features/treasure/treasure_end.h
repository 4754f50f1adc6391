#pragma once
// The treasure event's settlement "Treasure/TreasureEnd" (and "TreasureEnd2"
// for an event left behind): the balloons held turn into 20 coins each. OK
// credits the coins (saved), then empties the store and marks it settled
// (saved), then shows the coins; a game closed between the two saves
// settles again, never loses the coins.
#include <cstdint>

#include "engine/node.h"

class TreasureEnd : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Treasure/TreasureEnd";
  static constexpr const char* TEMPLATE_LATE = "Treasure/TreasureEnd2";

  engine::NodeRef okbtn, gemText, coinText, gemImage;
  int32_t coinNum = 0;

  void awake() override;
  void start() override;
  void OnOkClick();

  bool settled() const { return settled_; }

 private:
  bool settled_ = false;
};
