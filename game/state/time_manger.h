#pragma once
// Owner of the one live TimeInfo, the shared time conventions (second stamps,
// day numbers, elapsed seconds on the local clock) and the few shared timer
// operations: the discounted-start window and the season-pass reset.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/state/run_values.h"
#include "game/state/time_info.h"

class TimeManger {
 public:
  static constexpr std::string_view FILE_NAME = "/time_info_data.fun";
  static inline std::optional<TimeInfo>& m_timeInfo = RunState::values.timeInfo;

  // The live record; the first call loads it and every call makes sure the
  // treasure state exists (creating it starts an empty discounted-start window now).
  static TimeInfo& GetTimeInfo();
  // Saves the live record; false when it could not (it is tried again at the next save).
  static bool SetTimeInfo();
  static bool SetTimeInfo(const TimeInfo& info);
  static void SetTimeInfo2(const TimeInfo& info);
  // The stored record with its values brought into range, or a new one (not
  // saved) when there is no usable file.
  static TimeInfo LoadData();
  static bool SaveData(const TimeInfo& info);
  static void forget();
  // The timers start over (their file kept aside): the progress they belong to could not be read.
  static void startFresh();

  // Clears the album rewards (`bigReward` and the row flags); the caller saves.
  static void ResetData();
  // A new season: no gold track, level 0, no points, empty claim lists; the caller saves.
  static void ResetPassStatus();
  // Lengthens the running discounted-start window by `seconds`, or starts a new one; the caller saves.
  static void SetCostOffUnlimit(int32_t seconds);
  // Seconds left in the discounted-start window (0 or less: none; more than an
  // hour when that much was bought), or -1 when the clock was moved back to
  // before the window's start, which restarts the window from now with its length.
  static int32_t GetCostOffTime();

  // Whole seconds since 0001-01-01 of the local clock.
  static int64_t nowStamp();
  // Today's day of the year, 1 to 366.
  static int32_t today();
  // Day rules compare for equality only: any other day number is a new day.
  static bool isNewDay(int32_t storedDay);
  // Seconds from `since` to now, truncated toward zero (negative if the clock went back).
  static int32_t elapsedSeconds(const engine::DateTime& since);
  // Seconds from now to the next local midnight, 1 to 86400.
  static int32_t secondsToMidnight();
  // Seconds left of a timer of `length` seconds started at stamp `start`.
  static int64_t secondsLeft(int64_t start, int64_t length);
};
