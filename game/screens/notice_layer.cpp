#include "game/screens/notice_layer.h"

#include "engine/core/prefs.h"
#include "engine/open_url.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/screens/start_scene.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"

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
  const std::string url = AppSettings::get(AppSettings::PRIVACY_URL);
  if (url.empty()) {
    DebugMgr::LogError("privacy page: no address is set (\"" + std::string(AppSettings::PRIVACY_URL) + "\")");
    return;
  }
  engine::openUrl(url);
}
