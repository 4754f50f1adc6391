#pragma once
// The privacy consent popup of a first start in a listed region. Start-up
// waits for its accept button; a tap beside the dialog does not close it.
#include <functional>

#include "game/frame/base_ui.h"

class NoticeLayer : public BaseUI {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/NoticeLayer";

  engine::NodeRef okBtn;
  engine::NodeRef privacyBtn;
  std::function<void()> m_action;  // what to run once the player accepts

  NoticeLayer() { isPointer = false; }
  void start() override;
  // Stores "agree_privacy" = 1, runs m_action and closes.
  void accept();
  // Opens the privacy page of the settings in the browser.
  void privacy();
};
