/*
 * Keeps one TimeInfo record in a slot shared through RunState, loads it from its file on first
 * use, and does the clock arithmetic for the timers. Callers take the reference from GetTimeInfo
 * and change it in place; nothing reaches the file until SetTimeInfo or SaveData runs. The
 * discounted-start window is stored as a start time plus a length, so what is left is worked out
 * from the clock at each question.
 */
#include "game/state/time_manger.h"

#include <algorithm>
#include <limits>

#include "engine/core/files.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"
#include "game/state/save_notice.h"

TimeInfo& TimeManger::GetTimeInfo() {
  if (!m_timeInfo) m_timeInfo = LoadData();
  if (!m_timeInfo->treasureData) {
    // A record without treasure state also gets its window emptied here: length 0, started now.
    // The change is in memory until the next save.
    m_timeInfo->treasureData = TreasureData{};
    m_timeInfo->CostUnlimitTime = engine::LocalClock::now();
    m_timeInfo->CostContinueCount = 0;
  }
  return *m_timeInfo;
}

bool TimeManger::SetTimeInfo() { return SaveData(GetTimeInfo()); }

bool TimeManger::SetTimeInfo(const TimeInfo& info) {
  m_timeInfo = info;
  return SaveData(*m_timeInfo);
}

void TimeManger::SetTimeInfo2(const TimeInfo& info) { m_timeInfo = info; }

TimeInfo TimeManger::LoadData() {
  auto loaded = SaveFile::load<TimeInfo>(FILE_NAME, repairRanges);
  SaveNotice::afterLoad(loaded.status == SaveFile::Status::Restored, loaded.status == SaveFile::Status::SetAside);
  return loaded.record ? std::move(*loaded.record) : TimeInfo{};
}

void TimeManger::startFresh() {
  const std::string path = SaveFile::pathOf(FILE_NAME);
  // The copy has to come before the save below, which writes to the same file name. A dry run
  // leaves the old file uncopied.
  if (engine::Files::exists(path) && !RunState::values.dryRun) engine::Files::copyAside(path);
  m_timeInfo = TimeInfo{};
  SetTimeInfo();
}

bool TimeManger::SaveData(const TimeInfo& info) { return SaveFile::save(FILE_NAME, info); }

void TimeManger::forget() { m_timeInfo.reset(); }

void TimeManger::ResetData() {
  TimeInfo& info = GetTimeInfo();
  info.bigReward = false;
  info.pasterReward.fill(false);
}

void TimeManger::ResetPassStatus() {
  TimeInfo& info = GetTimeInfo();
  info.buyGoldPass = false;
  info.passLv = 0;
  info.passExp = 0;
  info.passFreeClaimList = std::vector<int32_t>{};
  info.passGoldClaimList = std::vector<int32_t>{};
}

void TimeManger::SetCostOffUnlimit(int32_t seconds) {
  TimeInfo& info = GetTimeInfo();
  int64_t remaining = int64_t{info.CostContinueCount} - elapsedSeconds(info.CostUnlimitTime);
  if (remaining <= 0) {
    // Start and length change together; keeping the old start would charge the time already
    // elapsed against the new purchase.
    info.CostUnlimitTime = engine::LocalClock::now();
    info.CostContinueCount = seconds;
  } else {
    // The start stays put and only the length grows: 3600 bought, 600 elapsed, 1800 added gives
    // 5400, so 4800 seconds remain. The sum is made in 64 bits and capped, so it cannot wrap to a
    // negative length.
    info.CostContinueCount = static_cast<int32_t>(
        std::min<int64_t>(int64_t{info.CostContinueCount} + seconds, std::numeric_limits<int32_t>::max()));
  }
}

int32_t TimeManger::GetCostOffTime() {
  TimeInfo& info = GetTimeInfo();
  int32_t elapsed = elapsedSeconds(info.CostUnlimitTime);
  if (elapsed < 0) {
    // The clock was moved backwards: the time used cannot be known, so the
    // window starts again from now with the length the player bought.
    info.CostUnlimitTime = engine::LocalClock::now();
    SetTimeInfo();
    return -1;
  }
  // Any length is real: every item bought adds its seconds, beyond an hour too.
  int64_t remaining = int64_t{info.CostContinueCount} - elapsed;
  return static_cast<int32_t>(std::max<int64_t>(remaining, std::numeric_limits<int32_t>::min()));
}

int64_t TimeManger::nowStamp() { return engine::LocalClock::now().secondStamp(); }

int32_t TimeManger::today() { return engine::LocalClock::now().dayOfYear(); }

int32_t TimeManger::secondsToMidnight() { return 86400 - engine::LocalClock::now().secondsOfDay(); }

bool TimeManger::isNewDay(int32_t storedDay) { return storedDay != today(); }

int32_t TimeManger::elapsedSeconds(const engine::DateTime& since) {
  // Truncation means a clock set back by less than a second yields 0, so GetCostOffTime does not
  // restart the window for it.
  int64_t seconds = (engine::LocalClock::now().ticks() - since.ticks()) / engine::DateTime::TICKS_PER_SECOND;
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Not clamped: start 1000, length 300 gives 200 at stamp 1100 and -100 at 1400.
int64_t TimeManger::secondsLeft(int64_t start, int64_t length) { return length + start - nowStamp(); }
