#pragma once
// The badge beside the free-coins video button: it invites the player to the
// day's first free-coins video (from level 13) and hides itself once that
// video was watched; the next day it is back.
#include "engine/node.h"

class AdBtnCtrl : public engine::Component {
 public:
  static constexpr int32_t FIRST_LEVEL = 13;

  engine::NodeRef adSp2;  // the badge's picture (the node itself when it has none)
  bool isDong = false;    // the badge is showing
  bool isChange = false;  // a new day made the day's video available again

  void start() override;
  void update(float dt) override;
};
