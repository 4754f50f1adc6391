#pragma once
// The season pass's rules, apart from its screens: when a season is over,
// whether a level is ready, where the list scrolls to and what the month's
// countdown reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/features/pass/pass_config.h"
#include "game/state/time_info.h"

namespace PassRules {

// The starting reward, claimed as level index 0 of the free track.
inline constexpr int32_t START_COINS = 500;

// The stored season belongs to another month than `month` of `year`: another
// month, or the same month of another year (a season with no year stored
// counts as this year's).
bool isNewSeason(const TimeInfo& info, int month, int year, std::optional<int> storedYear);
// The season holds anything a new one must clear: a level, experience, the
// gold pass or a claim.
bool holdsProgress(const TimeInfo& info);
// Experience enough for the next level, below the last one.
bool canLevelUp(int32_t passLv, int32_t passExp, const PassConfig& config);
bool claimed(const std::optional<std::vector<int32_t>>& list, int32_t index);

// Where the list scrolls (1 the top, 0 the bottom) and how fast.
struct ScrollMove {
  float position = 1;
  float seconds = 0;
};
// When the popup opens on level `passLv`.
ScrollMove openScroll(int32_t passLv);
// After a level-up reached `passLv`.
ScrollMove levelUpScroll(int32_t passLv);

// The month's countdown: "7 days" with days left after today, nothing on the last day.
std::string daysText(const engine::DateTime& date);
// The last day's countdown to midnight: "2h 0m" above an hour, then "59:55".
std::string lastDayText(int32_t seconds);
// Days of the date's month after its day (0 on the last day).
int32_t daysLeftInMonth(const engine::DateTime& date);

}  // namespace PassRules
