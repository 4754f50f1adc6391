#pragma once
// The season pass's help "Season/howto": it pops in, and any tap on it
// brings the pass popup back and closes it.
#include "engine/node.h"

class GoldPassGuide : public engine::Component {
 public:
  engine::NodeRef preObj;

  void start() override;
  // Hides `object` until the help goes away.
  void SetPreObj(engine::Node* object);
  void close();

 private:
  bool closed_ = false;
};
