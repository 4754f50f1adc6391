/*
 * Answers the season pass's questions as plain functions of their arguments, with no state kept
 * between calls. Season and claim checks read the record passed in, the scroll functions turn a
 * level into a list position, and the countdown texts are built from a date or a number of
 * seconds.
 */
#include "game/features/pass/pass_rules.h"

#include <algorithm>
#include <cstdio>

#include "game/state/record_ranges.h"

namespace PassRules {

namespace {

// The list's last rows share the bottom, so the levels spread over this many steps.
constexpr float OPEN_STEPS = 28.2f;
constexpr float LEVEL_UP_STEPS = 28.7f;

// The month is clamped to 1..12 so that the table lookup stays in bounds.
int daysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : DAYS[std::clamp(month, 1, 12) - 1];
}

}  // namespace

bool isNewSeason(const TimeInfo& info, int month, int year, std::optional<int> storedYear) {
  return month != info.startMonth || (storedYear && *storedYear != year);
}

bool holdsProgress(const TimeInfo& info) {
  auto any = [](const std::optional<std::vector<int32_t>>& list) { return list && !list->empty(); };
  return info.passLv > 0 || info.passExp > 0 || info.buyGoldPass || any(info.passFreeClaimList) ||
         any(info.passGoldClaimList);
}

// The level limit is tested first, so expOf is not asked about a level at or past the last.
bool canLevelUp(int32_t passLv, int32_t passExp, const PassConfig& config) {
  return passLv < RecordRanges::PASS_LEVEL_COUNT && passExp >= config.expOf(passLv);
}

bool claimed(const std::optional<std::vector<int32_t>>& list, int32_t index) {
  return list && std::find(list->begin(), list->end(), index) != list->end();
}

// Level 14 gives 1 - 14 / 28.2, about 0.50; from level 29 on the list goes straight to the bottom.
ScrollMove openScroll(int32_t passLv) {
  if (passLv > 28) return {0, 0.02f};
  if (passLv <= 0) return {1, 0.1f};
  return {1 - static_cast<float>(passLv) / OPEN_STEPS, 0.02f};
}

ScrollMove levelUpScroll(int32_t passLv) {
  if (passLv <= 0) return {1, 0.6f};
  if (passLv >= 29) return {0, 0.6f};
  return {1 - static_cast<float>(passLv) / LEVEL_UP_STEPS, 0.6f};
}

int32_t daysLeftInMonth(const engine::DateTime& date) { return daysInMonth(date.year(), date.month()) - date.day(); }

std::string daysText(const engine::DateTime& date) {
  const int32_t days = daysLeftInMonth(date);
  return days > 0 ? std::to_string(days) + " days" : "";
}

// Both limits are strict: 86400 s reads "24h 0m" and 3600 s reads "60:00", while 90000 s reads "1d
// 1h". Negative input counts as 0 and reads "00:00".
std::string lastDayText(int32_t seconds) {
  const int32_t s = std::max(seconds, 0);
  char text[32];
  if (s > 86400)
    std::snprintf(text, sizeof text, "%dd %dh", s / 86400, s % 86400 / 3600);
  else if (s > 3600)
    std::snprintf(text, sizeof text, "%dh %dm", s / 3600, s % 3600 / 60);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  return text;
}

}  // namespace PassRules
