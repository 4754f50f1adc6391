#pragma once
// The daily missions on the home screen headless: a day's list written
// before the screen opens, the mission page opened as its button would, and
// the saved records read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/missions/task_manager.h"
#include "game/features/missions/task_page.h"
#include "game/frame/utils.h"
#include "game/screens/home_fixture.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace missions_test {

// A mission of `kind` at its configured target, `done` of it counted.
inline Task mission(int32_t kind, int32_t done, bool reached = false) {
  TaskManager::LoadTaskConfig();
  const int32_t target = TaskManager::taskConfig->task[static_cast<size_t>(kind - 1)].normal;
  const int32_t count = reached ? target : done;
  return Task{kind, false, 0, target, count, taskPercent(count, target), false};
}

class MissionsFixture : public home_test::HomeFixture {
 protected:
  MissionsFixture() {
    for (int scene = 0; scene < 2; ++scene) writeMapList(scene);
    player().curlevel = 20;
    player().life = 3;
    StartScene::ReSetMapIndex();
    ConstValue::firstEnterMain = false;
    // A season well open, so that the album's timer locks or clears nothing.
    timers().pasterStartDate = app.now().date().addDays(-3);
  }

  // Today's list, saved, with the day's claims so far.
  void today(const std::vector<Task>& missions, int32_t claims = 0) {
    TimeInfo& info = timers();
    info.taskDay = TimeManger::today();
    info.completeMissionNum = claims;
    info.packetLv = claims >= 15 ? 3 : claims >= 10 ? 2 : claims >= 4 ? 1 : 0;
    TimeManger::SetTimeInfo();
    TaskList list;
    for (const Task& t : missions) list.Add(t);
    ASSERT_TRUE(TaskManager::SaveData(list));
  }

  TaskPage& openPage() {
    engine::Node* page = Utils::instantiateOnCanvas(TaskPage::TEMPLATE);
    app.advanceFrames(1);
    return *page->getComponent<TaskPage>();
  }
  engine::Node* pageNode(const std::string& path) { return app.find("Scene/Canvas/page4/root/" + path); }
  bool shown(const std::string& path) {
    engine::Node* n = pageNode(path);
    return n && n->activeInHierarchy();
  }
  // The records as the files hold them now.
  TimeInfo savedTimers() { return TimeManger::LoadData(); }
  TaskList savedMissions() { return TaskManager::LoadData().record.value_or(TaskList{}); }
};

}  // namespace missions_test
