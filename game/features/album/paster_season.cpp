/*
 * Places a season by whole days since its saved start date, and writes each change of season into
 * the TimeInfo record that TimeManger shares and saves. The result of days() is what state() and
 * countdown() expect, while startNew() and lock() change the record and then save it with
 * SetTimeInfo.
 */
#include "game/features/album/paster_season.h"

#include <cstdio>

#include "game/features/album/paster_manager.h"
#include "game/frame/utils.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

// The last open day counts down in minutes and seconds from below an hour.
constexpr int32_t HOURS_ABOVE = 3599;

}  // namespace

int32_t PasterSeason::days() {
  const int64_t today = engine::LocalClock::now().date().ticks();
  const int64_t start = TimeManger::GetTimeInfo().pasterStartDate.date().ticks();
  return static_cast<int32_t>((today - start) / engine::DateTime::TICKS_PER_DAY);
}

// The tests run from the highest bound down, so each one only needs a lower limit: 30 is
// NewSeason, 28 Locked, 27 LastDay. A start date in the future gives negative days and counts as
// Open.
PasterSeason::State PasterSeason::state(int32_t days) {
  if (days >= LENGTH) return State::NewSeason;
  if (days >= OPEN_DAYS) return State::Locked;
  if (days == OPEN_DAYS - 1) return State::LastDay;
  return State::Open;
}

void PasterSeason::startNew() {
  if (DataManager::GetGameData().curlevel > KEEPS_STICKERS_AT) PasterManager::ClearPasterList();
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.lockPaster = false;
  info.pasterStartDate = engine::LocalClock::now().date();
  TimeManger::ResetData();
  TimeManger::SetTimeInfo();
}

void PasterSeason::lock() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Repeated calls on a locked season return here and save nothing.
  if (info.lockPaster) return;
  info.lockPaster = true;
  TimeManger::SetTimeInfo();
}

std::string PasterSeason::countdown(int32_t days) {
  const int32_t left = TimeManger::secondsToMidnight();
  if (state(days) == State::LastDay) return Utils::FormatTimeLeft(left, HOURS_ABOVE);
  char text[32];
  // On day 0 with 19000 seconds to midnight this gives 27 days and 19000 / 3600 = 5 hours, "27d
  // 05h".
  std::snprintf(text, sizeof text, "%02dd %02dh", OPEN_DAYS - 1 - days, left / 3600);
  return text;
}
