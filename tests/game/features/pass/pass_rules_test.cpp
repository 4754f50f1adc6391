// The season pass's rules: when a stored season is over and must be cleared,
// where the list scrolls, and what the month's countdown reads.
#include "game/features/pass/pass_rules.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// Only the month is set; everything else keeps its default, which the tests below count as no
// progress.
TimeInfo season(int32_t month) {
  TimeInfo info;
  info.startMonth = month;
  return info;
}

TEST(PassRules, ASeasonEndsWithItsMonthOrTheSameMonthOfAnotherYear) {
  struct Case {
    const char* name;
    int month, year;
    // Empty for a save that holds no year; then the month alone decides and the same month is
    // still the same season.
    std::optional<int> storedYear;
    bool newSeason;
  };
  const Case cases[] = {
      {"same month, same year", 5, 2026, 2026, false},
      {"same month, no year stored", 5, 2026, std::nullopt, false},
      {"next month", 6, 2026, 2026, true},
      {"same month next year", 5, 2027, 2026, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PassRules::isNewSeason(season(5), c.month, c.year, c.storedYear), c.newSeason) << c.name;
}

TEST(PassRules, AnythingEarnedOrClaimedIsProgressANewSeasonClears) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(TimeInfo&);
    bool holds;
  };
  // A list that exists but is empty is not progress, while one holding only entry 0, the starting
  // reward, is: otherwise that reward could not be claimed again in the new season.
  const Case cases[] = {
      {"nothing", [](TimeInfo&) {}, false},
      {"empty claim lists", [](TimeInfo& i) { i.passFreeClaimList = std::vector<int32_t>{}; }, false},
      {"a level", [](TimeInfo& i) { i.passLv = 3; }, true},
      {"the gold pass", [](TimeInfo& i) { i.buyGoldPass = true; }, true},
      {"experience only", [](TimeInfo& i) { i.passExp = 105; }, true},
      {"only the starting reward", [](TimeInfo& i) { i.passFreeClaimList = std::vector<int32_t>{0}; }, true},
      {"a gold claim", [](TimeInfo& i) { i.passGoldClaimList = std::vector<int32_t>{2}; }, true},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh season, so one field alone has to be enough.
    TimeInfo info = season(5);
    c.change(info);
    EXPECT_EQ(PassRules::holdsProgress(info), c.holds) << c.name;
  }
}

TEST(PassRules, ALevelIsReadyWithItsExperienceBelowTheLastLevel) {
  PassConfig config;
  config.levels.assign(30, PassLevel{});
  // Every level costs a different amount, from 5 for the first to 34 for the thirtieth, so reading
  // a neighbouring level's cost would fail the checks at 4, 5 and 34.
  for (size_t i = 0; i < config.levels.size(); ++i) config.levels[i].exp = static_cast<int32_t>(i) + 5;
  EXPECT_FALSE(PassRules::canLevelUp(0, 4, config));
  EXPECT_TRUE(PassRules::canLevelUp(0, 5, config));
  EXPECT_TRUE(PassRules::canLevelUp(29, 34, config));
  EXPECT_FALSE(PassRules::canLevelUp(30, 1000, config)) << "level 30 is the end";
}

TEST(PassRules, TheListScrollsToTheLevelReached) {
  struct Case {
    int32_t passLv;
    float openAt, openSeconds, levelUpAt;
  };
  // Position 1 is the start of the list and 0 its end. Level 14 opens at 1 - 14 / 28.2, about
  // 0.504, and scrolls to about 0.512 on a level-up. At 29 both formulas would fall below 0, so
  // the end position 0 is expected from there on. Only level 0 opens with the longer 0.1 s.
  const Case cases[] = {
      {0, 1, 0.1f, 1},
      {14, 1 - 14 / 28.2f, 0.02f, 1 - 14 / 28.7f},
      {28, 1 - 28 / 28.2f, 0.02f, 1 - 28 / 28.7f},
      {29, 0, 0.02f, 0},
      {30, 0, 0.02f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PassRules::openScroll(c.passLv).position, c.openAt) << c.passLv;
    EXPECT_FLOAT_EQ(PassRules::openScroll(c.passLv).seconds, c.openSeconds) << c.passLv;
    EXPECT_FLOAT_EQ(PassRules::levelUpScroll(c.passLv).position, c.levelUpAt) << c.passLv;
    EXPECT_FLOAT_EQ(PassRules::levelUpScroll(c.passLv).seconds, 0.6f) << c.passLv;
  }
}

TEST(PassRules, TheMonthCountsDaysThenTheLastDayCountsToMidnight) {
  // The count is the month's last day less today: 31 - 24 is 7, and 29 - 1 is 28 in a leap
  // February. On the last day it would be 0, so the text is empty and `lastDayText` takes over.
  EXPECT_EQ(PassRules::daysText(DateTime::fromDate(2026, 12, 24)), "7 days");
  EXPECT_EQ(PassRules::daysText(DateTime::fromDate(2028, 2, 1)), "28 days") << "a leap February";
  EXPECT_EQ(PassRules::daysText(DateTime::fromDate(2026, 12, 31, 10)), "") << "the last day counts hours";
  struct Case {
    int32_t seconds;
    const char* shown;
  };
  // Exactly 3600 seconds still reads as minutes and seconds; one more switches to hours and
  // minutes, dropping the odd second. 90000 is a day of 86400 and an hour of 3600.
  const Case cases[] = {{7200, "2h 0m"}, {3601, "1h 0m"}, {3600, "60:00"}, {3595, "59:55"}, {5, "00:05"}, {90000, "1d 1h"}};
  for (const Case& c : cases) EXPECT_EQ(PassRules::lastDayText(c.seconds), c.shown) << c.seconds;
}

}  // namespace
