#include "game/screens/team_relogin.h"

#include "game/services/debug_mgr.h"

void TeamRelogin::ContinueNet() {
  // TeamManager::ContinueNet() goes here when the team client lands.
  DebugMgr::Log("team: log-in again asked for");
}
