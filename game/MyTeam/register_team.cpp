/*
 * Tells the FeatureHost what the team brings to the home screen: its templates, its behaviours,
 * its page and one entry check. Each behaviour is registered under its class name as text.
 * Registering does not touch the player's data; the daily reset runs when the host calls the entry
 * check.
 */
#include "game/MyTeam/register_team.h"

#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/chat_item.h"
#include "game/MyTeam/check_input.h"
#include "game/MyTeam/choose_logo.h"
#include "game/MyTeam/kick_layer.h"
#include "game/MyTeam/kick_out_view.h"
#include "game/MyTeam/level_team.h"
#include "game/MyTeam/lives_time_mgr.h"
#include "game/MyTeam/my_team_view.h"
#include "game/MyTeam/name_seting.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_create_view.h"
#include "game/MyTeam/team_edit.h"
#include "game/MyTeam/team_info.h"
#include "game/MyTeam/team_join_view.h"
#include "game/MyTeam/team_list_item.h"
#include "game/MyTeam/team_message_tip.h"
#include "game/MyTeam/team_search_view.h"
#include "game/MyTeam/team_top_bar.h"
#include "game/MyTeam/user_item.h"
#include "game/frame/feature_host.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

// A new day gives the player the day's helps again.
void resetDailyHelps() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // On the same day the count of helps stays as it is and nothing is saved.
  if (info.teamHelpsTime == TimeManger::today()) return;
  // The count is reset and saved before the day is marked. If the game stops between the two
  // saves, the old day is still stored and the reset simply runs again; the other way round, the
  // player would miss it.
  DataManager::GetGameData().todayHelps = 0;
  DataManager::SetGameData();
  info.teamHelpsTime = TimeManger::today();
  TimeManger::SetTimeInfo();
}

}  // namespace

void registerTeam(FeatureHost& host) {
  host.templates("team");
  host.component<NameSeting>("NameSeting");
  host.component<CheckInput>("CheckInput");
  host.component<ChooseLogo>("ChooseLogo");
  host.component<TeamControl>("TeamControl");
  host.component<TeamTopBar>("TeamTopBar");
  host.component<TeamJoinView>("TeamJoinView");
  host.component<TeamSearchView>("TeamSearchView");
  host.component<TeamCreateView>("TeamCreateView");
  host.component<TeamListItem>("TeamListItem");
  host.component<TeamInfo>("TeamInfo");
  host.component<UserItem>("UserItem");
  host.component<LevelTeam>("LevelTeam");
  host.component<TeamEdit>("TeamEdit");
  host.component<KickLayer>("KickLayer");
  host.component<KickOutView>("KickOutView");
  host.component<MyTeamView>("MyTeamView");
  host.component<ChatItem>("ChatItem");
  host.component<AskItem>("AskItem");
  host.component<LivesTimeMgr>("LivesTimeMgr");
  host.component<TeamMessageTip>("TeamMessageTip");
  host.page({1, TeamControl::PAGE});
  // The check is used for its side effect: it returns false whether or not the helps were reset.
  host.entryCheck(HomeEntry::DailyHelps, [](HomeScreen&) {
    resetDailyHelps();
    return false;
  });
}
