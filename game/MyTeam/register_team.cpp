#include "game/MyTeam/register_team.h"

#include "game/frame/feature_host.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

// A new day gives the player the day's helps again.
void resetDailyHelps() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.teamHelpsTime == TimeManger::today()) return;
  DataManager::GetGameData().todayHelps = 0;
  DataManager::SetGameData();
  info.teamHelpsTime = TimeManger::today();
  TimeManger::SetTimeInfo();
}

}  // namespace

void registerTeam(FeatureHost& host) {
  host.entryCheck(HomeEntry::DailyHelps, [](HomeScreen&) {
    resetDailyHelps();
    return false;
  });
}
