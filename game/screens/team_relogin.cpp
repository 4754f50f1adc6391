/*
 * Passes the log-in on to the team client, if one exists.
 */
#include "game/screens/team_relogin.h"

#include "game/MyTeam/team_manager.h"

void TeamRelogin::ContinueNet() {
  if (TeamManager* team = TeamManager::Instance()) team->ContinueNet();
}
