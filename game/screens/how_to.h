#pragma once
// The help sheet "Prefabs/howto": the rules of play, the boosters and every
// special card with its picture, in a list that scrolls.
#include "engine/node.h"

class HowTo : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/howto";

  void awake() override;
  void start() override;
  void closeClick();
};
