// Time texts are fixed-width UTC, so their text order is their time order.
#include "server/time_text.h"

#include <gtest/gtest.h>

namespace {

// Whole seconds are cut, not rounded: 999 ms past 10:00:00 still reads 10:00:00. Nine hours and 61
// seconds more carry into minutes and hours, giving 19:01:01.
TEST(TimeText, WritesUtcSecondsFixedWidth) {
  EXPECT_EQ(timeText(0), "1970-01-01 00:00:00");
  EXPECT_EQ(timeText(1772445600000), "2026-03-02 10:00:00");
  EXPECT_EQ(timeText(1772445600999), "2026-03-02 10:00:00");
  EXPECT_EQ(timeText(1772445600000 + 9 * 3600 * 1000 + 61 * 1000), "2026-03-02 19:01:01");
}

TEST(TimeText, TextOrderIsTimeOrder) {
  // Each neighbouring pair is compared, from the epoch up to the start of the year 3000.
  const int64_t times[] = {0, 1000, 59000, 3600000, 86400000, 1772445600000, 1772445601000, 32503680000000};
  for (size_t i = 1; i < std::size(times); ++i) EXPECT_LT(timeText(times[i - 1]), timeText(times[i])) << i;
}

TEST(TimeText, DaysStartAtUtcMidnight) {
  EXPECT_EQ(utcDay(0), 0);
  EXPECT_EQ(utcDay(86399999), 0);
  EXPECT_EQ(utcDay(86400000), 1);
  // 20514 whole days and 10 hours: the hours are dropped.
  EXPECT_EQ(utcDay(1772445600000), 20514);
}

}  // namespace
