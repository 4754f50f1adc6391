// Time conventions, the discounted-start window and the season and album resets.
#include "game/state/time_manger.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/state/nrbf_serializer.h"
#include "state_fixture.h"

namespace {

using engine::DateTime;

using TimeRules = StateTest;

// The file must exist, since the read result is dereferenced unchecked. -999 marks a record that
// does not decode and matches no count expected here.
int32_t storedCostOffCount(const std::string& file) {
  auto stored = nrbf::deserialize<TimeInfo>(*engine::Files::readAll(file));
  return stored.value ? stored.value->CostContinueCount : -999;
}

TEST_F(TimeRules, FirstAccessCreatesTheTreasureStateAndAnEmptyWindowNow) {
  TimeInfo& t = TimeManger::GetTimeInfo();
  ASSERT_TRUE(t.treasureData);
  EXPECT_EQ(*t.treasureData, TreasureData{});
  EXPECT_EQ(t.treasureData->exchangeDict, std::nullopt);
  // Exact equality works because the fake clock does not move between the two reads.
  EXPECT_EQ(t.CostUnlimitTime, now());
  EXPECT_EQ(t.CostContinueCount, 0);
}

TEST_F(TimeRules, AFileWithoutTreasureStateGetsOneOnFirstAccess) {
  TimeInfo stored;
  // These 500 seconds do not survive: the first access hands back an empty window along with the
  // new treasure state.
  stored.CostContinueCount = 500;
  ASSERT_TRUE(TimeManger::SaveData(stored));
  TimeInfo& t = TimeManger::GetTimeInfo();
  EXPECT_TRUE(t.treasureData);
  EXPECT_EQ(t.CostContinueCount, 0);
}

TEST_F(TimeRules, WindowOnAnExpiredWindowStartsNow) {
  TimeManger::GetTimeInfo();
  // The first access opened a window of length 0, so it has run out by now. The 600 seconds then
  // count from the present, not from 5000 seconds ago.
  advance(5000);
  TimeManger::SetCostOffUnlimit(600);
  EXPECT_EQ(TimeManger::GetTimeInfo().CostUnlimitTime, now());
  EXPECT_EQ(TimeManger::GetTimeInfo().CostContinueCount, 600);
  EXPECT_EQ(TimeManger::GetCostOffTime(), 600);
}

TEST_F(TimeRules, WindowLengthensWhileRunning) {
  TimeManger::GetTimeInfo();
  TimeManger::SetCostOffUnlimit(600);
  DateTime start = now();
  advance(100);
  TimeManger::SetCostOffUnlimit(600);
  EXPECT_EQ(TimeManger::GetTimeInfo().CostContinueCount, 1200);
  // A running window keeps its start and only its length grows: 600 + 600 = 1200, less the 100
  // seconds gone, leaves 1100.
  EXPECT_EQ(TimeManger::GetTimeInfo().CostUnlimitTime, start);
  EXPECT_EQ(TimeManger::GetCostOffTime(), 1100);
}

TEST_F(TimeRules, TheWindowCountsDownWhateverItsLength) {
  const int32_t cases[] = {3600, 3601, 4200, 86400, 0, -20};
  for (int32_t remaining : cases) {
    TimeManger::forget();
    TimeInfo& t = TimeManger::GetTimeInfo();
    DateTime start = now().addSeconds(-10);
    t.CostUnlimitTime = start;
    // With the start 10 seconds back, 3601 is stored as 3611 and reads as 3601. For -20 the length
    // is -10, and the result stays negative instead of stopping at 0.
    t.CostContinueCount = remaining + 10;
    EXPECT_EQ(TimeManger::GetCostOffTime(), remaining);
    EXPECT_EQ(t.CostUnlimitTime, start) << remaining;
    // Reading the time left neither moves the start nor saves, even once the window has run out.
    EXPECT_FALSE(engine::Files::exists(path("/time_info_data.fun"))) << remaining;
  }
}

TEST_F(TimeRules, AClockMovedBackwardsRestartsTheWindowWithItsLength) {
  TimeManger::GetTimeInfo();
  TimeManger::SetCostOffUnlimit(1200);
  advance(-7200);
  EXPECT_EQ(TimeManger::elapsedSeconds(TimeManger::GetTimeInfo().CostUnlimitTime), -7200);
  // The call that finds the start in the future returns -1, moves the start to now and saves. Only
  // the next call reports the full 1200, so the order of these checks matters.
  EXPECT_EQ(TimeManger::GetCostOffTime(), -1);
  EXPECT_EQ(TimeManger::GetTimeInfo().CostUnlimitTime, now());
  EXPECT_EQ(storedCostOffCount(path("/time_info_data.fun")), 1200) << "the restart is saved";
  EXPECT_EQ(TimeManger::GetCostOffTime(), 1200);
}

TEST_F(TimeRules, SevenBoughtItemsGiveAllTheirSeconds) {
  TimeManger::GetTimeInfo();
  for (int i = 0; i < 7; ++i) TimeManger::SetCostOffUnlimit(600);
  // 7 x 600 = 4200; after 600 seconds 3600 remain, after 3599 more 1, then 0.
  EXPECT_EQ(TimeManger::GetCostOffTime(), 4200);
  advance(600);
  EXPECT_EQ(TimeManger::GetCostOffTime(), 3600);
  advance(3599);
  EXPECT_EQ(TimeManger::GetCostOffTime(), 1);
  advance(1);
  EXPECT_EQ(TimeManger::GetCostOffTime(), 0);
}

TEST_F(TimeRules, SecondStampsAndTimersLeft) {
  // There are 10,000,000 ticks in a second, so this is one tick short of second 63713531046; the
  // stamp drops the fraction and gives 63713531045.
  setNow(DateTime(637135310459999999, engine::DateTimeKind::Local));
  EXPECT_EQ(TimeManger::nowStamp(), 63713531045);
  EXPECT_EQ(TimeManger::secondsLeft(63713531045 - 100, 3600), 3500);
  // A timer that is over gives a negative number: 3600 - 4000 = -400.
  EXPECT_EQ(TimeManger::secondsLeft(63713531045 - 4000, 3600), -400);
}

TEST_F(TimeRules, ElapsedSecondsTruncateTowardZero) {
  DateTime stored = now();
  setNow(stored.addSeconds(1.9));
  EXPECT_EQ(TimeManger::elapsedSeconds(stored), 1);
  setNow(stored.addSeconds(-1.9));
  // Rounding down would give -2 here.
  EXPECT_EQ(TimeManger::elapsedSeconds(stored), -1);
  // The default date lies more seconds back than an int32_t can hold, so the result stops at the
  // largest value instead of wrapping.
  EXPECT_EQ(TimeManger::elapsedSeconds(DateTime{}), 2147483647);
}

TEST_F(TimeRules, DayNumbersCompareForEqualityOnly) {
  setNow(DateTime::fromDate(2026, 3, 14, 23, 59, 59));
  int32_t stored = TimeManger::today();
  // 31 + 28 + 14 = 73, the day of the year; 14 March 2027 gives 73 too, as neither year is a leap
  // year.
  EXPECT_EQ(stored, 73);
  EXPECT_FALSE(TimeManger::isNewDay(stored));
  advance(1);
  EXPECT_TRUE(TimeManger::isNewDay(stored));
  setNow(DateTime::fromDate(2027, 3, 14, 8, 0, 0));
  EXPECT_FALSE(TimeManger::isNewDay(stored)) << "the same day number a year later is the same day";
  // Days of the year start at 1, so a stored 0 differs from any date.
  EXPECT_TRUE(TimeManger::isNewDay(0));
}

TEST_F(TimeRules, ResetPassStatusStartsANewSeasonWithoutSaving) {
  TimeInfo& t = TimeManger::GetTimeInfo();
  t.buyGoldPass = true;
  t.passLv = 12;
  t.passExp = 2;
  t.passFreeClaimList = std::vector<int32_t>{1, 2};
  // An unset list must also come back as an empty list, not stay unset.
  t.passGoldClaimList.reset();
  t.startMonth = 4;
  TimeManger::ResetPassStatus();
  EXPECT_FALSE(t.buyGoldPass);
  EXPECT_EQ(t.passLv, 0);
  EXPECT_EQ(t.passExp, 0);
  EXPECT_EQ(t.passFreeClaimList, std::vector<int32_t>{});
  EXPECT_EQ(t.passGoldClaimList, std::vector<int32_t>{});
  EXPECT_EQ(t.startMonth, 4);
  // The reset changes memory only; a caller that wants to keep it has to save.
  EXPECT_FALSE(engine::Files::exists(path("/time_info_data.fun")));
}

TEST_F(TimeRules, ResetDataClearsTheAlbumRewardsOnly) {
  TimeInfo& t = TimeManger::GetTimeInfo();
  t.bigReward = true;
  t.pasterReward = {true, true, false, true, true};
  t.recoveryStar = 12;
  TimeManger::ResetData();
  EXPECT_FALSE(t.bigReward);
  EXPECT_EQ(t.pasterReward, (std::array<bool, 5>{}));
  EXPECT_EQ(t.recoveryStar, 12);
}

TEST_F(TimeRules, SetTimeInfoReplacesAndSavesSetTimeInfo2OnlyReplaces) {
  TimeInfo a;
  a.passLv = 5;
  TimeManger::SetTimeInfo(a);
  TimeInfo b;
  b.passLv = 9;
  TimeManger::SetTimeInfo2(b);
  EXPECT_EQ(TimeManger::GetTimeInfo().passLv, 9);
  // The file still holds the 5 from SetTimeInfo, as the 9 was never written.
  TimeManger::forget();
  EXPECT_EQ(TimeManger::GetTimeInfo().passLv, 5);
}

}  // namespace
