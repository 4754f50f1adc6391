// TeamInfo: joining the team shown, after leaving the player's old team if
// there is one. The player's record changes when the server's answer
// lands, whether or not the popup is still open.
#include "engine/component_ref.h"
#include "game/MyTeam/level_team.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_info.h"
#include "game/MyTeam/team_list_item.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"

// The checks run in a fixed order and the first that fails shows its text and ends the tap: level,
// then a closed team, then a full one. Only a player who passes them all gets as far as the switch
// dialog or the join request.
void TeamInfo::OnJoinTeamEvent() {
  playCue("button");
  if (!m_teamData) return;  // not read yet
  const MyTeam::TeamData& team = *m_teamData;
  // The required level itself is enough: for a team asking for level 20, a player at 19 is turned
  // away and one at 20 goes on.
  if (ConstValue::curLevel < team.requiredLevel) return Utils::showTxt(TeamTexts::LOW_LEVEL);
  if (team.teamType == "Close") return Utils::showTxt(TeamTexts::CLOSED);
  if (team.capacity >= TeamListItem::FULL_TEAM) return Utils::showTxt(TeamTexts::FULL);
  const UserConfig& config = UserManager::Instance().GetUserConfig();
  // A teamId of 0 means the player has no team, so the join goes out directly. With another team
  // on record the switch dialog comes first, and its action leads to OnJoin.
  if (config.userInfo->teamId != 0 && config.userInfo->teamId != m_teamId) {
    engine::Node* dialog = Utils::instantiateOnCanvas(SWITCH_DIALOG);
    auto* leave = dialog ? dialog->getComponent<LevelTeam>() : nullptr;
    if (!leave) return;
    leave->InitName(config.teamName, team.teamName, config.teamLogo, team.image);
    // The dialog's action can run after this popup is gone, so it holds a ComponentRef and tests
    // it instead of keeping a bare this.
    leave->SetAction([self = engine::ComponentRef<TeamInfo>(this)] {
      if (self) self->OnJoin();
    });
    return;
  }
  sendJoin();
}

void TeamInfo::OnJoin() {
  showActions(false, false, false);
  sendJoin();
}

void TeamInfo::sendJoin() {
  TeamManager* service = TeamManager::Instance();
  if (!service || !m_teamData) return;
  TeamLoading::show(m_loadPanel, node(), 1);
  engine::ComponentRef<TeamInfo> self(this);
  // With service() as owner the callbacks outlive the popup, so the player's record is updated
  // even after it closes. That is why the team is copied into the lambda and the popup is reached
  // only through self.
  service->UserJoinTeam(
      service->service(), MyTeam::JoinTeamInfo{m_teamId},
      [self, team = *m_teamData](const MyTeam::UserInfo& answer) {
        // The record changes before any screen is touched, so the team page is shown only after
        // the join is recorded.
        TeamMembership::joined(team, answer);
        EventManager::Instance().TriggerEvent(EventManager::REFRESH_BTN, 3);
        if (self) self->JoinSuccess();
        else if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
      },
      [self] {
        if (self) self->JoinFailAction();
      });
}

// Nothing of the popup is used after close(); the page is reached through its own Instance().
void TeamInfo::JoinSuccess() {
  close();
  if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
}

// Hiding also empties m_loadPanel, so a later sendJoin can put the overlay up again.
void TeamInfo::JoinFailAction() {
  TeamLoading::hide(m_loadPanel);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}
