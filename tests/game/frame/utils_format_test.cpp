/*
 * Checks three pure helpers with tables of inputs and expected results: grouping digits in money,
 * formatting a countdown, and counting days from a date. The tables lean on the limits, such as
 * zero, negative values and the ends of the int32_t range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/frame/utils.h"

namespace {

TEST(FormatMoney, GroupsDigitsByThreeFromTheRight) {
  struct Case {
    int32_t money;
    const char* text;
  };
  // The sign does not count as a digit, so -999 gets no comma. INT32_MIN is listed because its
  // positive value does not fit in an int32_t.
  const Case cases[] = {
      {0, "0"},           {999, "999"},           {1000, "1,000"},
      {1234567, "1,234,567"}, {-999, "-999"},     {-1234, "-1,234"},
      {100000, "100,000"},    {INT32_MAX, "2,147,483,647"}, {INT32_MIN, "-2,147,483,648"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::FormatMoney(c.money), c.text) << c.money;
}

TEST(FormatCountdown, ShowsMinutesAndSecondsAndHoursFromAnHourOn) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Hours appear from 3600 s on and are not padded, while negative input shows as zero. INT32_MAX
  // is 596523 hours with 847 s left, which is 14:07.
  const Case cases[] = {{309, "05:09"}, {3599, "59:59"}, {3600, "1:00:00"}, {4200, "1:10:00"},
                        {0, "00:00"},   {-5, "00:00"},   {INT32_MAX, "596523:14:07"}};
  for (const Case& c : cases) EXPECT_EQ(Utils::FormatCountdown(c.seconds), c.text) << c.seconds;
}

TEST(ContnueTime, CountsWholeDaysFromTheFixedDate) {
  using engine::DateTime;
  struct Case {
    DateTime time;
    int days;
  };
  // The count rounds down, not towards zero: one hour before the start date already gives -1, and
  // 366 and a half days give 366.
  const Case cases[] = {
      {DateTime::fromDate(2020, 1, 1, 0, 0, 0), 0},
      {DateTime::fromDate(2020, 1, 1, 23, 59, 59), 0},
      {DateTime::fromDate(2020, 1, 2, 0, 0, 1), 1},
      {DateTime::fromDate(2021, 1, 1, 12, 0, 0), 366},  // 2020 is a leap year
      {DateTime::fromDate(2019, 12, 31, 23, 0, 0), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::ContnueTime(c.time, 2020, 1, 1), c.days) << c.time.toString();
}

}  // namespace
