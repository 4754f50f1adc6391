/*
 * Writes made-up album, mission and season records straight into the game's shared managers, for a
 * screen opened afterwards to draw. The functions overlap in TimeInfo: each sets pasterStartDate,
 * so the last one called decides how old the season is.
 */
#include "album_shots.h"

#include "engine/core/date_time.h"
#include "game/features/album/paster_manager.h"
#include "game/features/missions/task_manager.h"
#include "game/state/time_manger.h"

namespace album_shots {

void seedAlbum() {
  PasterGrid& album = PasterManager::GetPasters();
  // Copies held, place by place, for each page.
  constexpr int32_t COPIES[Album::PAGES][Album::PER_PAGE] = {{2, 1, 3, 1, 1, 1, 2, 1, 1, 1, 1, 1},
                                                             {1, 1, 0, 2, 1, 1, 0, 1, 1, 0, 1, 0},
                                                             {1, 0, 2, 1, 0, 1, 0, 0, 1, 0, 0, 0},
                                                             {1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
                                                             {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}};
  // The loops follow the album's own size, so the grid must not be larger than COPIES.
  for (size_t page = 0; page < album.size(); ++page)
    for (size_t place = 0; place < album[page].size(); ++place) album[page][place].num = COPIES[page][place];
  PasterManager::SavePasterList();
  // Page times PER_PAGE plus place, both from 0. Each of the three has one copy in COPIES: the
  // first is page 1, place 10.
  PasterManager::pasterNew = {1 * Album::PER_PAGE + 10, 2 * Album::PER_PAGE + 8, 4 * Album::PER_PAGE + 3};
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.pasterStartDate = engine::LocalClock::now().date().addDays(-9);
  info.recoveryStar = 30;
}

void reachedMissions() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.taskDay = TimeManger::today();
  info.completeMissionNum = 3;
  info.pasterStartDate = engine::LocalClock::now().date().addDays(-9);
  TimeManger::SetTimeInfo();
  TaskManager::LoadTaskConfig();
  const TaskConfig& config = *TaskManager::taskConfig;
  const int32_t kinds[] = {8, 1, 11};
  const int32_t done[] = {3, 25, 2};
  TaskList missions;
  for (int i = 0; i < 3; ++i) {
    // The kinds count from 1: 8, 1 and 11 read entries 7, 0 and 10, so the config needs at least
    // eleven.
    const TaskData& kind = config.task[static_cast<size_t>(kinds[i] - 1)];
    missions.Add(Task{kind.id, false, 0, kind.normal, done[i], taskPercent(done[i], kind.normal), false});
  }
  TaskManager::SaveData(missions);
}

// Call it after reachedMissions, which would set the start back to 9 days ago.
void lockedSeason() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.taskDay = TimeManger::today();
  info.pasterStartDate = engine::LocalClock::now().date().addDays(-28);
}

}  // namespace album_shots
