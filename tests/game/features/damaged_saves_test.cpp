// Damaged mission and album files: each is mended or replaced with a clear
// log line, the original is kept aside, and the home screen and the mission
// page carry on with what could be kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/features/album/paster_manager.h"
#include "game/features/missions/task_manager.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/save_file.h"
#include "missions/missions_fixture.h"

namespace {

using missions_test::mission;
using missions_test::MissionsFixture;

// Puts a table of damaged save files through one loop. Each case writes its bytes as the mission
// or album file, opens the home screen and the mission page, and runs its own check on what the
// game goes on with. Then both lists are saved and the files kept aside are counted. The cases
// share one app, one data folder and the RunState values, so the loop clears files and memory
// before it writes the next damaged file.
struct Case {
  const char* what;
  const char* file;
  std::function<std::string()> bytes;
  // What the game goes on with.
  std::function<void()> check;
};

TaskList listOf(std::vector<Task> missions) {
  TaskList list;
  for (const Task& t : missions) list.Add(t);
  return list;
}

class DamagedSaves : public MissionsFixture {
 protected:
  // Each comparison adds 0 or 1, so the result is the number of files whose name contains
  // ".broken-".
  int keptAside() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir()))
      n += entry.path().filename().string().find(".broken-") != std::string::npos;
    return n;
  }
};

// The 7 is the number the loop hands to today() before each case, so a replaced mission file must
// not reset the day's record. A failed ASSERT leaves just this helper, and the loop goes on to
// save and count.
void expectFreshMissionsWithTheDaysCounters() {
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u);
  for (const Task& t : TaskManager::curTaskLists) {
    EXPECT_TRUE(isOfferedTaskKind(t.id));
    EXPECT_GT(t.targetNum, 0);
    EXPECT_EQ(t.completeNum, 0);
  }
  EXPECT_EQ(TimeManger::GetTimeInfo().completeMissionNum, 7) << "the day's claims are kept";
}

TEST_F(DamagedSaves, EachIsMendedOrReplacedAndTheGameGoesOn) {
  const Case cases[] = {
      {"a mission of a kind not offered", "/task_data.fun",
       [] { return nrbf::serialize(listOf({mission(1, 0), mission(6, 0), mission(8, 0)})); },
       expectFreshMissionsWithTheDaysCounters},
      {"a mission without a target", "/task_data.fun",
       [] {
         Task bad = mission(2, 0);
         bad.targetNum = 0;
         return nrbf::serialize(listOf({mission(1, 0), bad, mission(8, 0)}));
       },
       expectFreshMissionsWithTheDaysCounters},
      {"a null entry", "/task_data.fun",
       [] { return nrbf::serialize(listOf({mission(1, 0), Task{}, mission(8, 0)})); },
       expectFreshMissionsWithTheDaysCounters},
      {"two missions", "/task_data.fun", [] { return nrbf::serialize(listOf({mission(1, 0), mission(8, 0)})); },
       expectFreshMissionsWithTheDaysCounters},
      {"an album where the missions belong", "/task_data.fun", [] { return nrbf::serialize(freshAlbum()); },
       expectFreshMissionsWithTheDaysCounters},
      {"stickers out of place and too many copies", "/paster_data.fun",
       [] {
         PasterGrid album = freshAlbum();
         // The first three fields do not belong at [1][3] and the last is a plausible count. The
         // check expects {2, 3, 1, 2}: position and kind put right, the 2 copies kept.
         album[1][3] = Paster{9, 40, 0, 2};
         album[4][11].num = 123456;
         return nrbf::serialize(album);
       },
       [] {
         const PasterGrid& album = PasterManager::GetPasters();
         EXPECT_EQ(album[1][3], (Paster{2, 3, 1, 2})) << "its copies kept";
         EXPECT_EQ(album[4][11].num, Album::MAX_COPIES);
       }},
      {"an album of another shape", "/paster_data.fun",
       [] { return nrbf::serialize(std::array<std::array<Paster, 12>, 6>{}); },
       [] { EXPECT_EQ(PasterManager::GetPasters(), freshAlbum()); }},
      {"no save at all", "/paster_data.fun", [] { return std::string("not a save file"); },
       [] { EXPECT_EQ(PasterManager::GetPasters(), freshAlbum()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts as a new run would, with no earlier generation to fall back on.
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".broken-") != std::string::npos || entry.path().extension() == ".prev")
        std::filesystem::remove(entry.path());
    }
    // These values outlive a case, so what the last one loaded would still be in memory when the
    // next file is opened.
    RunState::values.curTaskLists.Clear();
    RunState::values.taskNotes = RunValues{}.taskNotes;
    RunState::values.pasters.reset();
    today({}, 7);
    // An album case writes just the album file, so the mission file saved by the case before it
    // has to go here.
    std::filesystem::remove(SaveFile::pathOf(TaskManager::FILE_NAME));
    ASSERT_TRUE(engine::Files::writeAtomic(SaveFile::pathOf(c.file), c.bytes()));
    openHome();
    openPage();
    app.advance(0.5f);
    c.check();
    TaskManager::SaveTaskList();
    PasterManager::SavePasterList();
    // Counted after both saves, so neither loading nor saving may set a second file aside.
    EXPECT_EQ(keptAside(), 1) << "the original, kept aside";
    app.find("Scene/Canvas/page4")->destroy();
  }
}

}  // namespace
