// The album's seasons of 30 days on the home screen's album tab.
#include "game/features/album/paster_season.h"

#include <gtest/gtest.h>

#include "album_fixture.h"

namespace {

using album_test::AlbumFixture;

// Runs the home screen's album tab at fixed local times and checks the season countdown, the lock
// and the change of season. Days count from zero: 0 to 27 are open, 28 and 29 are locked, and day
// 30 starts a new season. A test sets the season day and any stickers or flags before openHome(),
// because opening the screen is what applies the rules and saves them.
class SeasonAt19 : public AlbumFixture {
 protected:
  SeasonAt19()
      : AlbumFixture(HeadlessOptions{.start = engine::DateTime::fromDate(2026, 3, 2, 19, 0, 0, engine::DateTimeKind::Local)}) {}
};

TEST_F(SeasonAt19, AFirstSeasonStartsTodayAndCountsTwentySevenDaysAndTheHoursToMidnight) {
  timers().pasterStartDate = engine::DateTime{};  // never a season before
  openHome();
  EXPECT_EQ(timers().pasterStartDate, app.now().date());
  EXPECT_EQ(savedTimers().pasterStartDate, app.now().date());
  // From 19:00 to midnight is 5 hours, and 27 more open days follow today.
  EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "27d 05h");
}

// Starting two seconds before 23:00 puts the switch from hours and minutes to minutes and seconds
// within a few seconds of test time.
class SeasonBeforeMidnight : public AlbumFixture {
 protected:
  SeasonBeforeMidnight()
      : AlbumFixture(HeadlessOptions{.start = engine::DateTime::fromDate(2026, 3, 2, 22, 59, 58, engine::DateTimeKind::Local)}) {}
};

TEST_F(SeasonAt19, TheLastOpenDayCountsDownToMidnight) {
  seasonDay(27);
  openHome();
  EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "05h 00m");
}

TEST_F(SeasonBeforeMidnight, TheLastOpenDaysLastHourCountsMinutesAndSeconds) {
  seasonDay(27);
  openHome();
  EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "01h 00m");
  app.advance(2.5f);
  EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "01h 00m") << "an hour left still counts hours";
  app.advance(1);
  EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "59m 59s");
}

TEST_F(SeasonAt19, TheTwoLastDaysLockTheAlbumAndTheMissions) {
  for (int day : {28, 29}) {
    seasonDay(day);
    // Cleared on each pass, so day 29 has to set the lock itself instead of inheriting it from day
    // 28.
    timers().lockPaster = false;
    fill(2);
    openHome();
    EXPECT_TRUE(timers().lockPaster) << "day " << day;
    EXPECT_TRUE(savedTimers().lockPaster);
    EXPECT_TRUE(shown(std::string(PAGE) + "lock2"));
    EXPECT_EQ(copies(), 12) << "the stickers wait for the new season";
  }
}

TEST_F(SeasonAt19, ANewSeasonEmptiesTheAlbumAboveLevelThirteenAndOnlyItsRewardsAtIt) {
  struct Case {
    int32_t level;
    int32_t stickersAfter;
  };
  // Level 13 is the boundary and keeps all 24 stickers, while 14, the first level above it, loses
  // them.
  for (const Case c : {Case{14, 0}, Case{25, 0}, Case{13, 24}}) {
    SCOPED_TRACE(c.level);
    player().curlevel = c.level;
    StartScene::ReSetMapIndex();
    seasonDay(30);
    fill(1, 2);
    fill(3);
    TimeInfo& info = timers();
    // The flags start at the opposite of a new season's values, so the checks below pass only if
    // the opening resets and saves them.
    info.lockPaster = true;
    info.bigReward = true;
    info.pasterReward = {true, true, true, true, true};
    openHome();
    EXPECT_EQ(PasterManager::collected(1) + PasterManager::collected(3), c.stickersAfter);
    EXPECT_EQ(savedTimers().pasterStartDate, app.now().date()) << "the new season's date, saved";
    EXPECT_FALSE(savedTimers().lockPaster);
    EXPECT_FALSE(savedTimers().bigReward);
    EXPECT_EQ(savedTimers().pasterReward, (std::array<bool, 5>{}));
    EXPECT_EQ(text(std::string(PAGE) + "season/resetTest"), "27d 05h");
    PasterManager::ClearPasterList();
  }
}

}  // namespace
