/*
 * Runs the mission day over two stores that are saved separately: the day's counters in TimeInfo
 * and the missions in TaskManager's list. renew resets both on a new day, claim raises
 * completeMissionNum, and duePack measures that against the next threshold. packetLv counts the
 * packs paid; when it reaches MISSION_PACK_COUNT the day is clear and setComplete stops asking for
 * new sets.
 */
#include "game/features/missions/task_day.h"

#include "game/features/missions/task_manager.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/state/data_manager.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

namespace {

// More than this many seconds left: the countdown shows hours and minutes.
constexpr int32_t HOURS_ABOVE = 3600;

}  // namespace

bool TaskDay::renew() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  const int32_t today = TimeManger::today();
  if (info.taskDay == today) {
    // Same day: the stored list is loaded, and missions are dealt only when that fails.
    if (!TaskManager::GetTaskList()) TaskManager::get3Task();
    return false;
  }
  info.changeCount = 0;
  info.taskDay = today;
  info.completeMissionNum = 0;
  info.packetLv = 0;
  TimeManger::SetTimeInfo();
  TaskList& missions = TaskManager::curTaskLists;
  if (!missions.empty()) {
    // The kinds go back before Clear, which would lose track of what was dealt.
    for (const Task& task : missions) TaskManager::returnKind(task);
    missions.Clear();
  }
  TaskManager::get3Task();
  return true;
}

std::string TaskDay::countdown() { return Utils::FormatTimeLeft(TimeManger::secondsToMidnight(), HOURS_ABOVE); }

bool TaskDay::claimable(size_t slot) {
  const TaskList& missions = TaskManager::curTaskLists;
  return slot < missions.size() && !missions[slot].finish && missions[slot].percent >= 1;
}

// Checks nothing itself, so claimable(slot) must hold: a slot past the end would index outside the
// list, and a repeated claim would count twice.
void TaskDay::claim(size_t slot) {
  Task& task = TaskManager::curTaskLists[slot];
  TaskManager::returnKind(task);
  task.finish = true;
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.completeMissionNum += 1;
  if (slot == LIFE_SLOT) Wallet::credit(Currency::Life, 1, WalletSource::Mission);
  TimeManger::SetTimeInfo();
  TaskManager::SaveTaskList();
  GameEvents::publish(events::MissionClaimed{static_cast<int32_t>(slot), task.id});
}

// Gives the pack's number counted from 1: at packetLv 0, reaching PACK_AT[0] gives 1. The range is
// checked first because packetLv indexes PACK_AT. The answer stays the same until packPaid, which
// must follow once per pack.
std::optional<int32_t> TaskDay::duePack() {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.packetLv < 0 || info.packetLv >= RecordRanges::MISSION_PACK_COUNT) return std::nullopt;
  if (info.completeMissionNum < PACK_AT[info.packetLv]) return std::nullopt;
  return info.packetLv + 1;
}

void TaskDay::packPaid() {
  TimeManger::GetTimeInfo().packetLv += 1;
  TimeManger::SetTimeInfo();
}

bool TaskDay::setComplete() {
  const TaskList& missions = TaskManager::curTaskLists;
  // A short list is not a finished set, so an empty one does not pass the loop below as complete.
  if (missions.size() < RecordRanges::MISSION_SLOTS || clear()) return false;
  for (const Task& task : missions)
    if (!task.finish) return false;
  return true;
}

// completeMissionNum is left alone, so progress towards the next pack carries over from set to
// set.
void TaskDay::newSet() {
  TaskList& missions = TaskManager::curTaskLists;
  for (const Task& task : missions) TaskManager::returnKind(task);
  missions.Clear();
  TaskManager::get3Task();
  TimeManger::SetTimeInfo();
}

bool TaskDay::clear() { return TimeManger::GetTimeInfo().packetLv >= RecordRanges::MISSION_PACK_COUNT; }

bool TaskDay::change(size_t slot) {
  TaskList& missions = TaskManager::curTaskLists;
  if (slot >= missions.size()) return false;
  // Drawn before the old kind is returned: with nothing to draw, the old mission stays untouched.
  std::optional<int32_t> kind = TaskManager::drawKind();
  if (!kind) return false;
  Task& task = missions[slot];
  TaskManager::returnKind(task);
  const TaskData& data = TaskManager::taskConfig->task[static_cast<size_t>(*kind)];
  // The replacement starts unfinished with no progress; whatever the old mission had gathered is
  // dropped.
  task = Task{data.id, false, 0, data.normal, 0, 0, false};
  TaskManager::SaveTaskList();
  DataManager::SetGameData();
  return true;
}
