#pragma once
// The album's seasons of 30 days, counted in whole days from the season's
// start date to today: days 0 to 27 open (the last one counting down to
// midnight), days 28 and 29 locked (missions stop counting), and from day
// 30 a new season that empties the album (above level 13) and makes every
// reward available again. The album tab's timer runs them.
#include <cstdint>
#include <string>

class PasterSeason {
 public:
  static constexpr int32_t OPEN_DAYS = 28;
  static constexpr int32_t LENGTH = 30;
  // Above this level a new season empties the album; at it, only the rewards start again.
  static constexpr int32_t KEEPS_STICKERS_AT = 13;

  enum class State { Open, LastDay, Locked, NewSeason };

  // Whole days from the season's start to today, both at midnight.
  static int32_t days();
  static State state(int32_t days);
  // Starts a season today: the album emptied first (above level 13), then
  // the new start date and the cleared rewards saved.
  static void startNew();
  // Days 28 and 29: the album and the missions are locked, saved.
  static void lock();
  // The countdown the album tab shows: "27d 05h" while days are left, the
  // time to midnight on the last open day.
  static std::string countdown(int32_t days);
};
