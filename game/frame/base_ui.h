#pragma once
// The shared behaviour of popups. The popup's root is a full-screen backdrop
// (a dim picture that takes taps); its child "bg" is the dialog body. The body
// pops in when shown; a tap on the backdrop closes the popup when isPointer is
// set; closing pops the body out, fades the backdrop and destroys the popup.
#include "engine/node.h"

class BaseUI : public engine::Component {
 public:
  engine::NodeRef preObj;   // hidden while the popup is open, shown again when it closes
  float scale = 1;          // the body's display scale
  engine::NodeRef bg;       // the dialog body, the child "bg"
  bool enableUiAni = true;  // open and close with the pop animation
  bool isPointer = true;    // a tap outside the body closes the popup
  bool isClosing = false;   // a close is under way

  void start() override;
  void onEnable() override;

  // Shows the node at 0.9 x scale, waits, grows to 1.05 x scale in 0.1 s and settles in 0.1 s.
  void ShowUiAni(engine::Node* node, float delay, float scale);
  // Closes with the pop-out animation (or at once when preObj is set).
  void HideUiAni(engine::Node* node, float delay, float scale);
  // The close of the popup; derived popups add their own close work.
  virtual void OnCloseEvent();

 private:
  void closeNow();
  bool initialised_ = false;
};
