// The mission page on the home screen: what it draws, how it claims, the
// packs its claims open and the day's locks.
#include "game/features/missions/task_page.h"

#include <gtest/gtest.h>

#include "game/features/album/paster_manager.h"
#include "game/features/album/paster_reward.h"
#include "game/frame/event_manager.h"
#include "game/state/save_file.h"
#include "missions_fixture.h"

namespace {

using missions_test::mission;
using missions_test::MissionsFixture;

// A claim's animation until the next slot is looked at.
constexpr float CLAIM = 1.4f + 0.2f;

// Opens the real page over a saved list and moves the clock to follow its scan, which claims
// reached slots one after another. When a claim earns a pack, the scan stops until the popup is
// closed and the refresh event lets it go on. The tests look between these steps, so their waits
// are tied to the animation times. The rest cover the level at which missions begin and the
// album's locked days.
class TaskPageTest : public MissionsFixture {
 protected:
  PasterReward* pack() {
    engine::Node* popup = app.find("Scene/Canvas/pasterReward");
    return popup ? popup->getComponent<PasterReward>() : nullptr;
  }
  // Collects the open pack: its OK button once it has popped in, then its close.
  void collectPack() {
    // The wait grows with the pack: 5 stickers need 2.0 + 1.0 + 0.5 = 3.5 seconds before the
    // button can be tapped. A pack must be open, as pack() is used here without a null check.
    app.advance(2.0f + 0.2f * static_cast<float>(pack()->counts) + 0.5f);
    ASSERT_TRUE(app.tap("Scene/Canvas/pasterReward/root/okBtn"));
    app.advance(0.2f * static_cast<float>(pack()->counts) + 0.7f);
  }
};

// Both the home screen and the page are opened, and neither may draw a list or write its file
// below level 13.
TEST_F(TaskPageTest, AtLevelTwelveItDrawsNothingAndRunsNoTimer) {
  player().curlevel = 12;
  openHome();
  openPage();
  app.advance(2);
  EXPECT_TRUE(TaskManager::curTaskLists.empty());
  EXPECT_FALSE(engine::Files::exists(SaveFile::pathOf(TaskManager::FILE_NAME)));
  EXPECT_EQ(text("Scene/Canvas/page4/root/timeBg/restTest"), "");
}

TEST_F(TaskPageTest, ThreeReachedSlotsAreClaimedInOrderAndTheThirdBringsANewSet) {
  today({mission(1, 0, true), mission(8, 0, true), mission(12, 0, true)});
  openHome();
  TaskPage& page = openPage();
  EXPECT_TRUE(page.claiming());
  EXPECT_FALSE(shown("closeBtn"));
  // The first slot is claimed within the single frame openPage() runs; each later one follows a
  // CLAIM apart.
  EXPECT_TRUE(TaskManager::curTaskLists[0].finish);
  EXPECT_FALSE(TaskManager::curTaskLists[1].finish);
  app.advance(CLAIM);
  EXPECT_TRUE(TaskManager::curTaskLists[1].finish);
  EXPECT_FALSE(TaskManager::curTaskLists[2].finish);
  EXPECT_EQ(player().life, 3);
  app.advance(CLAIM);
  EXPECT_EQ(player().life, 4) << "the third slot's life, credited with its claim";
  EXPECT_EQ(savedTimers().completeMissionNum, 3);
  app.advance(1.5f);
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u);
  for (const Task& t : TaskManager::curTaskLists) EXPECT_FALSE(t.finish) << "a new set";
  // The saved version is 3 for the first list, 1 for clearing it and 3 for the new missions.
  EXPECT_EQ(savedMissions().version(), 7);
  app.advance(1.2f);
  EXPECT_TRUE(shown("closeBtn"));
  EXPECT_FALSE(page.claiming());
  EXPECT_EQ(text("Scene/Canvas/page4/root/barRoot/num"), "3/15");
  EXPECT_EQ(player().life, 4) << "exactly one life";
}

TEST_F(TaskPageTest, TheFourthTenthAndFifteenthClaimsOpenPacksAndTheClaimsWaitForThem) {
  struct Case {
    int32_t claimsBefore;
    int32_t paid;  // the day's packs after the claim
    int32_t stickers;
  };
  for (const Case c : {Case{3, 1, 5}, Case{9, 2, 7}, Case{14, 3, 9}}) {
    SCOPED_TRACE(c.claimsBefore);
    today({mission(1, 0, true), mission(8, 0, true), mission(12, 0)}, c.claimsBefore);
    // Drops the list left by the round before, so that the one just saved is loaded instead.
    TaskManager::curTaskLists.Clear();
    openHome();
    openPage();
    // Stops between the claim's animation and the popup, where the pack is already recorded but
    // not yet on screen.
    app.advance(1.4f);
    EXPECT_EQ(savedTimers().packetLv, c.paid) << "counted as paid once drawn, before its popup";
    app.advance(0.85f);
    ASSERT_NE(pack(), nullptr);
    EXPECT_EQ(pack()->counts, c.stickers);
    int32_t held = 0;
    for (const auto& page : PasterManager::GetPasters())
      for (const Paster& p : page) held += p.num;
    EXPECT_EQ(held, c.stickers) << "in the album before the pack shows them";
    // Three seconds are longer than one CLAIM of 1.6, so the second slot would be claimed by now
    // if the scan had not stopped.
    app.advance(3);
    EXPECT_FALSE(TaskManager::curTaskLists[1].finish) << "the claims wait for the pack";
    collectPack();
    EXPECT_EQ(pack(), nullptr);
    // After 14 claims the first slot makes the fifteenth, the day's last, so the second reached
    // slot stays unclaimed and the page shows "clear" instead.
    EXPECT_EQ(TaskManager::curTaskLists[1].finish, c.claimsBefore != 14) << "\"RefressMiss\" lets them go on";
    if (c.claimsBefore == 14) {
      EXPECT_TRUE(shown("clear"));
      EXPECT_FALSE(shown("slot0/missBg"));
      EXPECT_EQ(savedTimers().completeMissionNum, 15);
      EXPECT_EQ(savedTimers().packetLv, 3);
    }
    app.advance(3);
    engine::Node* popup = app.find("Scene/Canvas/page4");
    if (popup) popup->destroy();
    // The next round sums the whole album and expects only its own pack, so the stickers must go.
    PasterManager::ClearPasterList();
  }
}

TEST_F(TaskPageTest, APackClosedElsewhereDoesNotRestartAFinishedScan) {
  today({mission(1, 0, true), mission(8, 2), mission(12, 0)});
  openHome();
  TaskPage& page = openPage();
  app.advance(3);
  EXPECT_FALSE(page.claiming());
  // Makes the second slot look reached after the scan has passed it; a restarted scan would claim
  // it.
  TaskManager::curTaskLists[1].completeNum = 100;
  TaskManager::curTaskLists[1].percent = 10;
  EventManager::Instance().TriggerEvent(EventManager::REFRESS_MISS);
  EXPECT_FALSE(TaskManager::curTaskLists[1].finish) << "the scan ended at the last slot";
}

TEST_F(TaskPageTest, DuringTheAlbumsLockedDaysThePageShowsItsLockAndNothingCounts) {
  today({mission(1, 3), mission(8, 1), mission(12, 0)});
  // Replaces the fixture's open season before the home screen opens, because the album's timer
  // sets the lock there.
  timers().pasterStartDate = app.now().date().addDays(-28);
  openHome();
  EXPECT_TRUE(timers().lockPaster) << "the album's timer locked the season";
  ASSERT_TRUE(TaskManager::GetTaskList());
  TaskManager::DOTask(1, 1, 10);
  EXPECT_EQ(TaskManager::curTaskLists[0].completeNum, 3);
  openPage();
  EXPECT_TRUE(shown("lock2"));
  EXPECT_FALSE(shown("timeBg"));
}

TEST_F(TaskPageTest, AtLevelThirteenTheFirstHomeScreenOfTheDayLoadsTheList) {
  player().curlevel = 13;
  // The fixture set the map index for level 20, so it is set again for the new level.
  StartScene::ReSetMapIndex();
  ConstValue::firstEnterMain = true;
  today({mission(1, 3), mission(8, 1), mission(12, 0)});
  openHome();
  ASSERT_EQ(TaskManager::curTaskLists.size(), 3u) << "so that play counts before the page opens";
  // The page never opened, so it was the home screen that loaded the list.
  EXPECT_EQ(opened("page4"), 0);
}

}  // namespace
