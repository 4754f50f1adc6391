#pragma once
// What both give-up confirmations do ("Prefabs/quitlayer", and
// "Prefabs/quitStreak" while a win streak runs): give up the level once, or
// close and play on with the board unchanged. Giving up with nothing won goes
// straight back to the map; otherwise the lose popup pays what was won.
#include "engine/node.h"

class GiveUpPopup : public engine::Component {
 public:
  bool isClick = false;  // the give-up was pressed

  void start() override;
  void continueClick();
  void closeClick();

 protected:
  // The popup's entrance, and where its two buttons are.
  virtual void enter() = 0;
  virtual const char* giveUpButton() const = 0;
  virtual const char* playOnButton() const = 0;
  // What giving up costs beyond the level itself.
  virtual void beforeGivingUp() {}
};
