/*
 * Lets a team's settings be changed and sent to the server. InitData must run before OnSave,
 * because it fills the controls and stores the team whose id the save uses. Local state is touched
 * only in the success callback, which stores the logo, announces it and closes the popup. A
 * failure leaves the popup open with the entered values, ready for another try.
 */
#include "game/MyTeam/team_edit.h"

#include "engine/component_ref.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_create_view.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"

void TeamEdit::awake() {
  engine::Node* root = node();
  m_descriptionInput = engine::NodeRef(root->find("bg/descriptionInput"));
  m_saveBtn = engine::NodeRef(root->find("bg/saveBtn"));
  m_closeBtn = engine::NodeRef(root->find("bg/closeBtn"));
  if (auto* description = m_descriptionInput.as<engine::InputField>())
    description->characterLimit = TeamCreateView::DESCRIPTION_LIMIT;
  settings.bind(root->find("bg"));
  TeamUi::onClick(root, "bg/saveBtn", [this] { OnSave(); });
  TeamUi::onClick(root, "bg/closeBtn", [this] { close(); });
}

void TeamEdit::InitData(const MyTeam::TeamData& data) {
  m_teamData = data;
  TeamUi::setServerText(node(), "bg/nameText", data.teamName, TeamUi::TEAM_NAME_CAP);
  if (auto* description = m_descriptionInput.as<engine::InputField>())
    description->setText(TeamUi::cut(data.teamDescribe, TeamCreateView::DESCRIPTION_LIMIT));
  settings.setLogo(data.image);
  // Any type other than "Open" selects the second choice.
  settings.setType(data.teamType == "Open" ? 0 : 1);
  // Converts the level into a step index; a level between two steps selects the lower one.
  settings.setLevelIndex(data.requiredLevel / TeamSettingsControls::LEVEL_STEP);
}

void TeamEdit::OnSave() {
  playCue("button");
  TeamManager* service = TeamManager::Instance();
  if (!service) return;
  // Carries no name, which is why the popup shows the name as plain text only.
  MyTeam::UpdateTeamInfo change;
  change.image = settings.logo;
  change.requiredLevel = settings.requiredLevel();
  const auto* description = m_descriptionInput.as<engine::InputField>();
  change.teamDescribe = description ? description->text() : "";
  change.teamType = settings.typeText();
  TeamLoading::show(m_loadPanel, node(), 1);
  engine::ComponentRef<TeamEdit> self(this);
  service->UpdateTeamInfo(
      service->service(), m_teamData.id, change,
      [self, logo = change.image] {
        UserManager& users = UserManager::Instance();
        users.GetUserConfig().teamLogo = logo;
        users.SaveData();
        // Raised after the save so that listeners find the new logo in the config. An open
        // TeamInfo reacts by fetching the team again, which also brings in the new description,
        // type and level.
        EventManager::Instance().TriggerEvent(EventManager::CHANGE_TEAM_LOGO, logo);
        if (self) self->close();
      },
      [self] {
        if (!self) return;
        TeamLoading::hide(self->m_loadPanel);
        Utils::showTxt(TeamTexts::NETWORK_FAILED);
      });
}

void TeamEdit::close() {
  // Prefers the popup's own closing routine; a node without BaseUI is simply destroyed.
  if (auto* ui = node()->getComponent<BaseUI>()) ui->OnCloseEvent();
  else node()->destroy();
}
