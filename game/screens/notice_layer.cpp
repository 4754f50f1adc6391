/*
 * Asks for privacy consent: accepting stores the answer, removes the popup and then runs the
 * waiting action, while the privacy button only opens the policy and leaves the popup up.
 */
#include "game/screens/notice_layer.h"

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/screens/start_scene.h"
#include "game/services/sdk_api_tool_class.h"

void NoticeLayer::start() {
  BaseUI::start();
  okBtn = node()->find("bg/okBtn");
  privacyBtn = node()->find("bg/privacyBtn");
  auto self = engine::NodeRef(node());
  if (auto* ok = okBtn.as<engine::Button>())
    ok->addClickListener([this, self] {
      if (self) accept();
    });
  if (auto* page = privacyBtn.as<engine::Button>())
    page->addClickListener([this, self] {
      if (self) privacy();
    });
}

void NoticeLayer::accept() {
  playCue("button");
  engine::Prefs::global().setInt(StartScene::AGREE_PRIVACY, 1);
  // The popup goes first: the action may change the scene.
  auto action = std::move(m_action);
  node()->destroy();
  if (action) action();
}

void NoticeLayer::privacy() {
  playCue("button");
  SDKApiToolClass::PrivacyPolicy();
}
