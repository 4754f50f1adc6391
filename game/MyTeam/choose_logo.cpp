/*
 * Popup that lists the team logos and hands the chosen name to a callback. awake builds one
 * clickable cell per name and lays them out; open creates the popup and then stores the action,
 * which a click runs before closing.
 */
#include "game/MyTeam/choose_logo.h"

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_logos.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

void ChooseLogo::awake() {
  engine::Node* root = node();
  m_scrollRect = engine::NodeRef(root->find("bg/list"));
  m_closeBtn = engine::NodeRef(root->find("bg/closeBtn"));
  TeamUi::onClick(root, "bg/closeBtn", [this] { close(); });
  auto* list = m_scrollRect.as<engine::ScrollView>();
  engine::Node* content = list ? list->content() : nullptr;
  const std::vector<std::string> names = TeamLogos::names();
  DebugMgr::Log("length " + std::to_string(names.size()));
  for (const std::string& name : names) {
    std::unique_ptr<engine::Node> cell = content ? engine::Resources::global().instantiate(CELL) : nullptr;
    // Without a content node or cell template the list stays empty, but the close button is
    // already wired.
    if (!cell) break;
    cell->setName(name);
    TeamUi::showLogo(cell->find<engine::Image>("logo"), name);
    // addChild takes ownership and leaves `cell` empty, so the click is attached through the
    // returned pointer.
    engine::Node* added = content->addChild(std::move(cell));
    TeamUi::onClick(added, "", [this, name] { OnIconClick(name); });
  }
  TeamUi::stackList(list, {128, 128}, COLUMNS);
}

void ChooseLogo::OnIconClick(const std::string& iconname) {
  playCue("button");
  // The close button skips this, so the action hears nothing when the player picks no logo.
  if (m_action) m_action(iconname);
  close();
}

void ChooseLogo::close() {
  if (auto* ui = node()->getComponent<BaseUI>()) ui->OnCloseEvent();
  else node()->destroy();
}

ChooseLogo* ChooseLogo::open(std::function<void(const std::string& name)> action) {
  engine::Node* popup = Utils::instantiateOnCanvas(TEMPLATE);
  auto* picker = popup ? popup->getComponent<ChooseLogo>() : nullptr;
  if (picker) picker->SetAction(std::move(action));
  return picker;
}
