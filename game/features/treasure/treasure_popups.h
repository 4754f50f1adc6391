#pragma once
// The treasure event's small popups: "Treasure/TreasureLow" (not enough
// balloons; its go button closes the treasure popup too), the help
// "Treasure/TreasureHow" (closed by any tap from 1 s on) and the note
// "Treasure/CostOffTip" on the discounted starts just bought.
#include "engine/node.h"

class TreasureLow : public engine::Component {
 public:
  engine::NodeRef goBtn, closeBtn;
  void awake() override;
  void start() override;
  void OnGoEvent();
  void OnCloseEvent();
};

class TreasureHow : public engine::Component {
 public:
  static constexpr float TAPS_AFTER = 1;
  engine::NodeRef goBtn;
  bool canTouch = false;
  void awake() override;
  void start() override;
  void OnGoEvent();
};

class CostOffTip : public engine::Component {
 public:
  engine::NodeRef okbtn;
  void awake() override;
  void start() override;
  void OnOkClick();
};
