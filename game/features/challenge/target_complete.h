#pragma once
// The result popup of a challenge level ("challenge/TargetComplete" when the
// board and the target were both done, "challenge/TargetLose" otherwise):
// a mark for the target and one for the board, each a tick or a cross. OK
// closes and runs the popup's action; close runs it only after a cleared
// board (on a quit it only closes, and play goes on).
#include <functional>

#include "engine/node.h"
#include "game/frame/result_popups.h"

class TargetComplete : public engine::Component, public ChallengeResultPopup {
 public:
  static constexpr const char* CROSS = "challenge/xx";

  void awake() override;
  void SetComplete(bool targetDone, bool boardDone, std::function<void()> action) override;
  void OnOkClick();
  void OnCloseClick();

  engine::NodeRef okBtn;
  engine::NodeRef closeBtn;
  engine::NodeRef showText;
  engine::NodeRef gouImage1;
  engine::NodeRef gouImage2;
  std::string xxSpr = CROSS;
  bool isRemoveAll = false;
  std::function<void()> action;
};
