#pragma once
// The team service's log-in again with the stored identity. The start screen
// asks for it above level 19 and the home screen when a player reaches level
// 20; both come here, so the team client is wired in one place.
class TeamRelogin {
 public:
  // Asks the team client to log in again.
  static void ContinueNet();
  // Start-up's rule: only players above level 19 have a team identity to renew.
  static bool wanted(int level) { return level > 19; }
};
