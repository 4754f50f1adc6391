/*
 * Places a small menu above or below a member card and passes the chosen member on to the kick
 * dialog. ShowUp or ShowDown has to come before the button is used, because they store the id and
 * name that OnView hands over. Both the button and a tap on the backdrop end in close(), which
 * destroys the menu's node.
 */
#include "game/MyTeam/kick_out_view.h"

#include "engine/widgets.h"
#include "game/MyTeam/kick_layer.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"

namespace {

constexpr float MENU_OFFSET = 70;  // from the card's centre to the menu's

}  // namespace

void KickOutView::awake() {
  engine::Node* root = node();
  m_viewBtn = engine::NodeRef(root->find("menu/viewBtn"));
  TeamUi::onClick(root, "menu/viewBtn", [this] { OnView(); });
  if (engine::Node* backdrop = root->find("backdrop"))
    backdrop->onClick = [this](const engine::PointerEvent&) { close(); };
}

void KickOutView::ShowUp(int32_t id, const std::string& names) { show(id, names, true); }

void KickOutView::ShowDown(int32_t id, const std::string& names) { show(id, names, false); }

// "Up" points its arrow up at the card from below it; "down" points down at it from above.
void KickOutView::show(int32_t id, const std::string& names, bool below) {
  userId = id;
  userName = names;
  isShow = true;
  engine::Node* menu = node()->find("menu");
  if (!menu) return;
  // Only the height changes: -70 puts the menu under the card's centre, 70 over it. The arrow on
  // the side facing the card is the one shown.
  menu->setPosition(menu->position().x, below ? -MENU_OFFSET : MENU_OFFSET);
  TeamUi::setActive(menu, "upArrow", below);
  TeamUi::setActive(menu, "downArrow", !below);
  Utils::PopScaleSoon(menu, 0);
}

void KickOutView::OnView() {
  playCue("button");
  engine::Node* dialog = Utils::instantiateOnCanvas(KickLayer::TEMPLATE);
  if (auto* kick = dialog ? dialog->getComponent<KickLayer>() : nullptr) kick->InitKickUserId(userId, userName);
  // Runs even if the dialog could not be made, and after the id and name were handed over, since
  // they live in this component.
  close();
}

void KickOutView::close() {
  isShow = false;
  node()->destroy();
}
