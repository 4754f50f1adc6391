/*
 * Sets up the player's team view and reads the team it shows. awake wires the buttons and the logo
 * event; start shows the cached name and logo, puts up the loading panel and asks for the team.
 * The answer ends in TeamInfoAction or TeamInfoFail, and both hide that panel first. An answer
 * with a team also refreshes the cached copy in UserManager and starts the feed poll.
 */
#include "game/MyTeam/my_team_view.h"

#include "engine/widgets.h"
#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/chat_item.h"
#include "game/MyTeam/chat_keyboard.h"
#include "game/MyTeam/lives_time_mgr.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_info.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_logos.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"

// Defaulted here because the header only forward-declares ChatKeyboard, and the unique_ptr that
// owns one needs the complete type to destroy it.
MyTeamView::MyTeamView() = default;
MyTeamView::~MyTeamView() = default;

void MyTeamView::awake() {
  engine::Node* root = node();
  TeamUi::onClick(root, "header/infoBtn", [this] { ShowInfoView(); });
  TeamUi::onClick(root, "messageBtn", [this] { OnMessageEvent(); });
  TeamUi::onClick(root, "requestBtn", [this] { OnRequestLivesEvent(); });
  if (engine::Node* request = root->find("requestBtn")) m_livesTimeMgr = request->getComponent<LivesTimeMgr>();
  EventManager::Instance().AddEventListener(EventManager::CHANGE_TEAM_LOGO, {root, "MyTeamView"},
                                            [this](const EventPayload& payload) {
                                              const auto* logo = std::get_if<std::string>(&payload);
                                              // A payload that is not a text, or a logo that is
                                              // not listed, leaves the present logo in place.
                                              if (logo && TeamLogos::listed(*logo))
                                                TeamUi::showLogo(node()->find<engine::Image>("header/logo"), *logo);
                                            });
}

void MyTeamView::start() {
  const UserConfig& config = UserManager::Instance().GetUserConfig();
  teamId = config.userInfo->teamId;
  DebugMgr::Log("teamId " + std::to_string(teamId));
  // Without a team there is nothing to ask for: no loading panel goes up and no poll starts.
  if (teamId == 0) return;
  showHeader(config.teamName, config.teamLogo);
  TeamLoading::show(m_loadPanel, node());
  if (TeamManager* team = TeamManager::Instance())
    team->GetTeamInfo(
        node(), teamId, [this](const std::optional<MyTeam::TeamData>& t) { TeamInfoAction(t); },
        [this] { TeamInfoFail(); });
}

void MyTeamView::showHeader(const std::string& name, const std::string& logo) {
  TeamUi::setServerText(node(), "header/nameText", name, TeamUi::TEAM_NAME_CAP);
  TeamUi::showLogo(node()->find<engine::Image>("header/logo"), logo);
}

void MyTeamView::TeamInfoAction(const std::optional<MyTeam::TeamData>& team) {
  TeamLoading::hide(m_loadPanel);
  if (!team) {
    // The server has the player in no team (left elsewhere, or removed by the leader).
    TeamMembership::left();
    if (TeamControl* page = TeamControl::Instance()) page->DestroyTeamView();
    else node()->destroy();
    // The view is being torn down here, so it must not go on to the header, the cache and the
    // poll.
    return;
  }
  showHeader(team->teamName, team->image);
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  // config refers to UserManager's own record, so SaveData below stores these values and the next
  // start shows them before the server answers.
  config.teamName = team->teamName;
  config.teamLogo = team->image;
  users.SaveData();
  startFeedPoll();
}

void MyTeamView::TeamInfoFail() {
  TeamLoading::hide(m_loadPanel);
  if (TeamControl* page = TeamControl::Instance()) page->ShowConnectionLost();
}

void MyTeamView::ShowInfoView() {
  playCue("button");
  if (TeamInfo* info = TeamInfo::open()) info->InitMyTeamInfo();
}
