#pragma once
// The player's side of a team change, written where the server's answer
// lands. Callers bind these to the team service (TeamManager::service()),
// not to a screen: a team the server made, joined or left is kept even when
// the player left the home screen before the answer came.
#include <cstdint>

#include "game/MyTeam/protocol/team_records.h"

class TeamMembership {
 public:
  static constexpr int32_t CREATE_PRICE = 100;

  // The player leads the new team and pays its price (false: not enough coins
  // left, nothing changed: the screen checked the price before asking).
  static bool created(const MyTeam::TeamData& team);
  // The player joined `team`; `answer` is the member record the server returned.
  static void joined(const MyTeam::TeamData& team, const MyTeam::UserInfo& answer);
  // The player is in no team (left it, or found teamless).
  static void left();
};
