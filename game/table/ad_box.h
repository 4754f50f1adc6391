#pragma once
// The in-level video box: offered once a level, on the draw that leaves five
// cards in the pile. Pressed, it asks for a rewarded video; a watched video
// brings three cards under the pile.
#include "engine/node.h"
#include "game/services/sdk_api_tool_class.h"

namespace engine {
class Button;
}

class AdBox : public engine::Component, public iCabkll {
 public:
  void start() override;
  void Click();
  void onCompleteCallBack() override;
  // The video closed without paying: the box stays for another try.
  void onCloseCallBack() override {}

  // Its only button; null if the layout has none.
  engine::Button* button() const;

 private:
  void giveCards();
  bool paid_ = false;
};
