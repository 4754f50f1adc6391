// The my-team view's request button: asking the team for lives.
#include "engine/component_ref.h"
#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/lives_time_mgr.h"
#include "game/MyTeam/my_team_view.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_helps.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/data_manager.h"

namespace {

// Where the request button's tips show: below the middle of the page.
constexpr engine::Vec2 TIP_AT{0, -100};

void tip(const char* text) {
  // Without the team page there is nowhere to show the tip, and it is dropped.
  if (TeamControl* page = TeamControl::Instance()) page->ShowTip(text, TIP_AT);
}

}  // namespace

void MyTeamView::OnRequestLivesEvent() {
  playCue("button");
  // The wait is checked before the lives, so a player who is both waiting and full is told about
  // the wait.
  if (TeamHelps::secondsSinceRequest() < TeamHelps::REQUEST_WAIT) return tip(TeamTexts::REQUEST_WAIT);
  if (DataManager::GetGameData().life >= TeamHelps::FULL_LIVES) return tip(TeamTexts::LIVES_FULL);
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  const MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  MyTeam::LivesInfo info;
  info.teamId = teamId;
  info.userId = me.id;
  info.isGoldenPass = me.isGoldenPass;
  TeamLoading::show(m_loadPanel, node());
  // The request hangs on the service's node, so its answer can come after this view is gone; what
  // belongs to the view is done only if it still exists.
  engine::ComponentRef<MyTeamView> self(this);
  team->SaveLivesInfo(
      team->service(), info,
      [self](const MyTeam::LivesInfo& saved) {
        // The wait starts with the server's answer, wherever the player is by then.
        TeamHelps::requested();
        if (TeamManager* service = TeamManager::Instance()) service->ActivationTheRobot();
        if (self) self->OnSaveLivesSuccess(saved);
      },
      [self] {
        if (self) self->OnFailSaveLives();
      });
}

// Taken by value because the name and pass are filled in from the player's own data before it is
// stored.
void MyTeamView::OnSaveLivesSuccess(MyTeam::LivesInfo info) {
  const MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  info.userName = me.name;
  info.isGoldenPass = me.isGoldenPass;
  // A poll may have brought the request before this answer, and a second card must not appear.
  if (!m_livesDict.contains(info.id)) {
    m_livesDict[info.id] = info;
    // Keeps the card through merges of lists asked for before the request was saved.
    addedAfterPoll_[{FeedBatch::Kind::Lives, info.id}] = pollsIssued_;
    addLivesCard(info, true);
    layoutFeed();
    scrollToEnd();
  }
  // Init reads the time since the last request, so it depends on the caller having run
  // TeamHelps::requested() first.
  if (m_livesTimeMgr) m_livesTimeMgr->Init();
  TeamLoading::hide(m_loadPanel);
}

// No wait was started, so the player can ask again right away.
void MyTeamView::OnFailSaveLives() {
  TeamLoading::hide(m_loadPanel);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}
