// The rules of a mission day: renewal, reports, draws, claims and packs.
#include "game/features/missions/task_day.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/record_ranges.h"
#include "missions_fixture.h"

namespace {

using missions_test::mission;
using missions_test::MissionsFixture;

// Runs the mission rules straight on the shared state, without opening the page. Typically a test
// saves a list through today(), loads it with GetTaskList() or renew(), acts on a slot, and
// compares curTaskLists in memory with what the files give back. today() does not load the list,
// so loading must come before reports and claims. The kinds in the loaded list are held out of the
// pool taskNotes and go back when their missions are replaced. The configuration parser is tested
// at the end without the fixture.
class TaskDayTest : public MissionsFixture {};

TEST_F(TaskDayTest, ANewDayRenewsTheMissionsAndTheDaysCounters) {
  today({mission(1, 3), mission(8, 1), mission(12, 0)}, 9);
  TimeInfo& info = timers();
  info.taskDay = TimeManger::today() - 1;
  info.changeCount = 2;
  TaskManager::GetTaskList();
  // The size is taken after loading, when the saved list's kinds have already left the pool; taken
  // earlier, it would not match the size after the renewal.
  const auto pool = TaskManager::taskNotes.size();
  EXPECT_TRUE(TaskDay::renew());
  EXPECT_EQ(info.taskDay, TimeManger::today());
  EXPECT_EQ(info.completeMissionNum, 0);
  // Nine claims made the fixture set packetLv to 1, so this zero shows a real reset.
  EXPECT_EQ(info.packetLv, 0);
  EXPECT_EQ(info.changeCount, 0);
  EXPECT_EQ(savedTimers().taskDay, TimeManger::today()) << "saved";
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u);
  for (const Task& t : TaskManager::curTaskLists) EXPECT_EQ(t.completeNum, 0);
  EXPECT_EQ(TaskManager::taskNotes.size(), pool) << "three back into the pool, three drawn from it";
  EXPECT_EQ(savedMissions(), TaskManager::curTaskLists);
}

TEST_F(TaskDayTest, TheSameDayOfTheYearAYearLaterIsTheSameDay) {
  today({mission(1, 3), mission(8, 1), mission(12, 0)}, 5);
  // The list was made on 2025-03-02; the clock says 2026-03-02, the same day of the year.
  EXPECT_EQ(engine::DateTime::fromDate(2025, 3, 2).dayOfYear(), TimeManger::today());
  // False means only that no new day began: the saved list is still loaded into curTaskLists by
  // this call.
  EXPECT_FALSE(TaskDay::renew());
  EXPECT_EQ(timers().completeMissionNum, 5);
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u);
  EXPECT_EQ(TaskManager::curTaskLists[0].completeNum, 3) << "the saved list, not a new one";
}

TEST_F(TaskDayTest, WithNoListTheSameDayDrawsThreeAndSavesThem) {
  timers().taskDay = TimeManger::today();
  EXPECT_FALSE(TaskDay::renew());
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u);
  // The version counts changes to the list, here one for each of the three additions.
  EXPECT_EQ(TaskManager::curTaskLists.version(), 3);
  EXPECT_EQ(TaskManager::curTaskLists.capacity(), 4);
  EXPECT_EQ(savedMissions(), TaskManager::curTaskLists);
}

TEST_F(TaskDayTest, KindSixIsNeverDrawnWhateverThePoolOrTheConfigurationHold) {
  TaskManager::LoadTaskConfig();
  // Both the configuration and the pool count from zero, so index 5 stands for kind 6 in this line
  // and the next.
  TaskManager::taskConfig->task[5].normal = 4;  // a configuration that would offer it
  TaskManager::taskNotes.push_back(5);          // and a pool that holds it
  for (int round = 0; round < 4; ++round) {
    TaskManager::curTaskLists.Clear();
    TaskManager::get3Task();
    for (const Task& t : TaskManager::curTaskLists) EXPECT_NE(t.id, 6);
    // Handing the kinds back refills the pool for the next round; this has to happen before
    // Clear() forgets which missions were drawn.
    for (const Task& t : TaskManager::curTaskLists) TaskManager::returnKind(t);
  }
}

TEST_F(TaskDayTest, ReportsCountEveryMissionOfTheKindWhileAListIsLoaded) {
  TaskManager::DOTask(1, 1, 5);  // no list yet: dropped
  today({mission(1, 3), mission(1, 0), mission(8, 0)});
  ASSERT_TRUE(TaskManager::GetTaskList());
  TaskManager::curTaskLists[1].finish = true;
  // The amount is added to both kind 1 missions, 3 + 4 = 7 and 0 + 4 = 4, and the fraction is
  // worked out again against the target of 25.
  TaskManager::DOTask(1, 1, 4);
  EXPECT_EQ(TaskManager::curTaskLists[0].completeNum, 7);
  EXPECT_EQ(TaskManager::curTaskLists[1].completeNum, 4) << "claimed ones count too";
  EXPECT_FLOAT_EQ(TaskManager::curTaskLists[0].percent, 7.0f / 25.0f);
  EXPECT_EQ(TaskManager::curTaskLists[2].completeNum, 0);
  timers().lockPaster = true;
  TaskManager::DOTask(8, 1, 1);
  EXPECT_EQ(TaskManager::curTaskLists[2].completeNum, 0) << "the album's locked days count nothing";
  // The file still holds the 3 that today() wrote, because a report changes only the list in
  // memory.
  EXPECT_EQ(savedMissions()[0].completeNum, 3) << "reports are saved by the result popups";
}

TEST_F(TaskDayTest, ALoadedListTakesItsKindsOutOfThePoolAndAnEmptyOneIsNeverWritten) {
  today({mission(1, 0), mission(1, 0), mission(13, 0)});
  // A copy made before loading, since GetTaskList() itself takes kinds out of the pool.
  const auto before = TaskManager::taskNotes;
  ASSERT_TRUE(TaskManager::GetTaskList());
  EXPECT_EQ(TaskManager::taskNotes.size(), before.size() - 2) << "one kind-1 entry in the pool to take, and kind 13's";
  // Pool entries are the kind less one: 0 is kind 1 and 12 is kind 13.
  EXPECT_EQ(std::count(TaskManager::taskNotes.begin(), TaskManager::taskNotes.end(), 0), 0);
  EXPECT_EQ(std::count(TaskManager::taskNotes.begin(), TaskManager::taskNotes.end(), 12), 0);
  TaskManager::curTaskLists.Clear();
  TaskManager::SaveTaskList();
  EXPECT_EQ(savedMissions().size(), 3u) << "the file keeps the last list";
}

TEST_F(TaskDayTest, ClaimsPayThePacksAtFourTenAndFifteen) {
  struct Case {
    int32_t claims, paid;
    std::optional<int32_t> due;
  };
  // A pack is due when the claims reach the threshold after the last paid one. With 9 claims and
  // one pack paid, the second still needs 10, so nothing is due; at 10 it is pack 2. After the
  // third there is none left.
  const Case cases[] = {{3, 0, std::nullopt}, {4, 0, 1}, {9, 1, std::nullopt}, {10, 1, 2},
                        {14, 2, std::nullopt}, {15, 2, 3}, {15, 3, std::nullopt}};
  for (const Case& c : cases) {
    timers().completeMissionNum = c.claims;
    timers().packetLv = c.paid;
    EXPECT_EQ(TaskDay::duePack(), c.due) << c.claims << " claims, " << c.paid << " packs paid";
  }
}

TEST_F(TaskDayTest, TheThirdSlotsClaimCreditsItsLifeBeforeTheDayCountsIt) {
  today({mission(1, 0, true), mission(8, 0, true), mission(12, 0, true)}, 2);
  ASSERT_TRUE(TaskManager::GetTaskList());
  // Slots count from zero, so claim(0) leaves the lives at 3 and claim(2), the third slot, raises
  // them to 4. The slots need not be claimed in order. The day's count goes from 2 to 4.
  TaskDay::claim(0);
  EXPECT_EQ(DataManager::GetGameData().life, 3);
  TaskDay::claim(2);
  EXPECT_EQ(DataManager::GetGameData().life, 4);
  // Drops the player record held in memory, so that the next GetGameData() has to read the file.
  DataManager::forget();
  EXPECT_EQ(DataManager::GetGameData().life, 4) << "on disk";
  EXPECT_EQ(savedTimers().completeMissionNum, 4);
  const TaskList saved = savedMissions();
  EXPECT_TRUE(saved[0].finish && !saved[1].finish && saved[2].finish);
  EXPECT_FALSE(TaskDay::claimable(2));
  EXPECT_TRUE(TaskDay::claimable(1));
}

TEST_F(TaskDayTest, ASetClaimedWholeMakesWayForThreeNewMissions) {
  today({mission(1, 0, true), mission(8, 0, true), mission(12, 0, true)});
  ASSERT_TRUE(TaskManager::GetTaskList());
  EXPECT_EQ(TaskManager::curTaskLists.version(), 3);
  for (size_t slot = 0; slot < 3; ++slot) TaskDay::claim(slot);
  ASSERT_TRUE(TaskDay::setComplete());
  TaskDay::newSet();
  EXPECT_EQ(TaskManager::curTaskLists.size(), 3u);
  for (const Task& t : TaskManager::curTaskLists) EXPECT_FALSE(t.finish);
  // 3 from loading, 1 for the clearing and 3 for the additions make 7, so the three claims in
  // between do not change the version.
  EXPECT_EQ(TaskManager::curTaskLists.version(), 7) << "cleared once, filled three times";
  EXPECT_EQ(TaskManager::curTaskLists.capacity(), 4);
  EXPECT_EQ(savedMissions(), TaskManager::curTaskLists);
}

TEST_F(TaskDayTest, AChangeSwapsTheKindAndStartsTheMissionAgain) {
  today({mission(1, 20), mission(8, 2), mission(12, 1)});
  ASSERT_TRUE(TaskManager::GetTaskList());
  ASSERT_TRUE(TaskDay::change(0));
  const Task& t = TaskManager::curTaskLists[0];
  EXPECT_NE(t.id, 6);
  EXPECT_EQ(t.completeNum, 0);
  EXPECT_EQ(t.percent, 0);
  EXPECT_FALSE(t.finish);
  // The target must come from the new kind's own configuration entry, not stay with the one
  // swapped out.
  EXPECT_EQ(t.targetNum, TaskManager::taskConfig->task[static_cast<size_t>(t.id - 1)].normal);
  EXPECT_EQ(savedMissions()[0], t);
  EXPECT_EQ(TaskManager::curTaskLists.version(), 3) << "changed in place";
}

TEST_F(TaskDayTest, TheCountdownShowsHoursThenMinutesAndSeconds) {
  // The fixture's clock starts at 10:00.
  EXPECT_EQ(TaskDay::countdown(), "14h 00m");
  // From 10:00 this moves the clock to 23:59:30, half a minute before midnight; under an hour the
  // text switches from hours and minutes to minutes and seconds.
  app.advance(13 * 3600.0f + 59 * 60.0f + 30);
  EXPECT_EQ(TaskDay::countdown(), "00m 30s");
}

TEST(TaskConfigFile, AnEntryThatCannotBeOfferedIsNamed) {
  std::vector<std::string> errors;
  auto config = TaskConfig::parse(
      R"({"task":[{"id":1,"name":"Clear","normal":5},{"id":3,"name":"Wrong place","normal":5},)"
      R"({"id":3,"name":"No target"},{"id":4,"name":"","normal":2}]})",
      errors);
  ASSERT_TRUE(config);
  // An entry is offered only if its id is its index plus one, its name is not empty and it has a
  // target. Index 1 fails on the id, index 2 on the target and index 3 on the name.
  EXPECT_TRUE(config->offers(0));
  EXPECT_FALSE(config->offers(1));
  EXPECT_FALSE(config->offers(2));
  EXPECT_FALSE(config->offers(3));
  EXPECT_FALSE(config->offers(12)) << "a missing entry";
  ASSERT_GE(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind("taskConfig: entry 1 (kind 2): \"id\" is 3", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("taskConfig: entry 2 (kind 3): \"normal\"", 0), 0u) << errors[1];
  // Indexes 4 to 12 are absent, which is nine kinds; leaving out kind 6 gives the eight, and with
  // the three faulty entries 11 errors.
  EXPECT_EQ(errors.size(), 3u + 8u) << "and the eight kinds missing after them (kind 6 is never offered)";
  errors.clear();
  EXPECT_FALSE(TaskConfig::parse("[1, 2]", errors));
  EXPECT_EQ(errors, std::vector<std::string>{"taskConfig: not an object with a \"task\" array"});
}

}  // namespace
