/*
 * Shows the team or teams concerned and, on yes, asks the server to let the player leave. The
 * membership is cleared only in the success answer, after which the dialog closes, the page drops
 * its team view and the stored action runs. The answer may find the dialog gone, so the callbacks
 * hold a checked reference to it.
 */
#include "game/MyTeam/level_team.h"

#include "engine/component_ref.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"

void LevelTeam::awake() {
  engine::Node* root = node();
  TeamUi::onClick(root, "bg/closeBtn", [this] { close(); });
  TeamUi::onClick(root, "bg/noBtn", [this] { close(); });
  TeamUi::onClick(root, "bg/yesBtn", [this] { OnYes(); });
}

void LevelTeam::InitName(const std::string& teamName1, const std::string& teamName2, const std::string& teamImage1,
                         const std::string& teamImage2) {
  engine::Node* root = node();
  TeamUi::setServerText(root, "bg/team1/nameText", teamName1, TeamUi::TEAM_NAME_CAP);
  TeamUi::setServerText(root, "bg/team2/nameText", teamName2, TeamUi::TEAM_NAME_CAP);
  // An old team without a name is given no logo either, whatever image was passed.
  TeamUi::showLogo(root->find<engine::Image>("bg/team1/logo"), teamName1.empty() ? "" : teamImage1);
  TeamUi::showLogo(root->find<engine::Image>("bg/team2/logo"), teamImage2);
}

void LevelTeam::OnYes() {
  playCue("button");
  TeamManager* service = TeamManager::Instance();
  if (!service) return;
  TeamLoading::show(m_loadPanel, node(), 1);
  engine::ComponentRef<LevelTeam> self(this);
  // The request hangs on the service's node instead of the dialog's, so that closing the dialog
  // does not tie up the membership update. Without the dialog the team view is still dropped, but
  // the action does not run.
  service->LeaveTeam(
      service->service(),
      [self] {
        TeamMembership::left();
        if (self) self->OnLevelSuccess();
        else if (TeamControl* page = TeamControl::Instance()) page->DestroyTeamView();
      },
      [self] {
        if (!self) return;
        TeamLoading::hide(self->m_loadPanel);
        Utils::showTxt(TeamTexts::NETWORK_FAILED);
      });
}

void LevelTeam::OnLevelSuccess() {
  close();
  if (TeamControl* page = TeamControl::Instance()) page->DestroyTeamView();
  // The old team's view is taken down before the action starts, so a join begins from a cleared
  // page. The local keeps the callable alive while it runs, even if m_action is set anew.
  if (auto then = std::move(m_action)) then();
}

void LevelTeam::close() {
  if (auto* ui = node()->getComponent<BaseUI>()) ui->OnCloseEvent();
  else node()->destroy();
}
