/*
 * Decides when the missions page comes up: on the button's tap, on a new mission day, or after a
 * win with a mission to claim. The two entry checks return true exactly when they opened the page.
 */
#include "game/features/missions/missions_home.h"

#include "game/features/missions/missions_tutorial.h"
#include "game/features/missions/task_manager.h"
#include "game/features/missions/task_page.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/home_tutorial.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

// The missions come with the welcome-back gift, which starts at this level.
constexpr int32_t FIRST_DAILY_LEVEL = 14;

}  // namespace

void MissionsHome::TaskBtnClick(HomeScreen& home) {
  playCue("button");
  HomeTutorial& tutorial = home.tutorial();
  if (tutorial.level() == MissionsTutorial::LEVEL && tutorial.step() == MissionsTutorial::BUTTON_STEP)
    MissionsTutorial::taskButtonTapped(tutorial);
  ShowTaskGrade();
}

void MissionsHome::ShowTaskGrade() { Utils::instantiateOnCanvas(TaskPage::TEMPLATE); }

bool MissionsHome::OpenTaskLayer(HomeScreen& home) {
  if (ConstValue::curLevel < MissionsTutorial::LEVEL) return false;
  // TaskDay::renew stamps taskDay; until it has run today, this check does not take the day as
  // begun.
  if (TimeManger::GetTimeInfo().taskDay == TimeManger::today()) {
    TaskManager::GetTaskList();
    return false;
  }
  if (ConstValue::curLevel < FIRST_DAILY_LEVEL) return false;
  TaskBtnClick(home);
  return true;
}

bool MissionsHome::TaskComplete() {
  if (ConstValue::curLevel <= MissionsTutorial::LEVEL || !CheckMission()) return false;
  ShowTaskGrade();
  return true;
}

bool MissionsHome::CheckMission() { return TaskManager::HasReadyMission(); }
