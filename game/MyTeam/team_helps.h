#pragma once
// The player's side of lives requests and helps, written where the server's
// answer lands. Callers bind these to the team service
// (TeamManager::service()), not to a card or the page: a request made, a
// help given and the helps received are counted, paid and saved even when
// the player has gone on to a level before the answer came.
#include <cstdint>
#include <vector>

#include "game/MyTeam/protocol/team_records.h"

class TeamHelps {
 public:
  static constexpr int32_t HELP_COINS = 50;        // paid for each counted help given
  static constexpr int32_t DAILY_HELPS = 10;       // helps a player may give in a day
  static constexpr int32_t REQUEST_WAIT = 14400;   // seconds between two lives requests
  static constexpr int32_t FULL_LIVES = 5;         // no request with this many lives

  // Seconds since the player's last accepted lives request. A request
  // stamped in the future (the clock was set back) is stamped now, so the
  // wait never lasts longer than REQUEST_WAIT.
  static double secondsSinceRequest();
  // The server took a request of the player's: the wait starts now.
  static void requested();
  // The player has given the day's helps.
  static bool dailyHelpsUsed();
  // The player helped the request `liveId`: one more help today, the request
  // marked as helped, the server told of the help, and HELP_COINS paid when
  // the server counted it.
  static void helped(int32_t liveId, bool counted);
  // The helps the server lists for one of the player's requests: each one
  // not seen before is kept; true when there was one, and then the player
  // got a life for them.
  static bool received(const std::vector<MyTeam::HelpInfo>& helps);
  // A help received before, by its id.
  static bool IsContansHelpId(int32_t id);
};
