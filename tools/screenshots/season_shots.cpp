/*
 * Puts the clock, prefs and time record into fixed states for screenshots. The state functions
 * edit the record in place through GetTimeInfo, then call SetTimeInfo; midSeason and treasureStore
 * pin the clock first, while discountedStarts uses whichever clock is already set.
 */
#include "season_shots.h"

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/prefs.h"
#include "game/features/treasure/treasure_rules.h"
#include "game/state/time_manger.h"

namespace season_shots {

void duringEvent() {
  const engine::DateTime day = engine::DateTime::fromDate(2026, 2, 19, 11, 0, 0, engine::DateTimeKind::Local);
  // Captured by value, so the source outlives this call and every read returns the same instant.
  engine::LocalClock::setSource([day] { return day; });
}

void midSeason(bool bought) {
  duringEvent();
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Reads the clock duringEvent has just pinned, so the order matters.
  info.startMonth = engine::LocalClock::now().month();
  info.passLv = 6;
  info.passExp = 4;
  info.buyGoldPass = bought;
  info.passFirstOpen = true;
  info.passFreeClaimList = std::vector<int32_t>{0, 1, 2, 3};
  // Assigning an empty list clears gold claims left by an earlier bought shot.
  info.passGoldClaimList = bought ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{};
  TimeManger::SetTimeInfo();
}

void treasureStore() {
  duringEvent();
  engine::Prefs::global().setInt("new_active", 1);
  engine::Prefs::global().setInt(TreasureRules::ROUND_PREF, 50);  // this event's store
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.treasureData->diamondNum = 137;
  // Replaces the whole map, so earlier exchanges vanish and key 2 stays absent.
  info.treasureData->exchangeDict = std::map<int32_t, int32_t>{{0, 2}, {1, 5}, {3, 1}};
  TimeManger::SetTimeInfo();
}

void discountedStarts() {
  // The fresh record was stamped by the system clock, ahead of the shot's.
  TimeManger::GetTimeInfo().CostUnlimitTime = engine::LocalClock::now();
  // 14 minutes × 60 = 840 seconds.
  TimeManger::SetCostOffUnlimit(840);
  TimeManger::SetTimeInfo();
}

}  // namespace season_shots
