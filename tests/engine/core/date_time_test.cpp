/*
 * Pins down DateTime, a count of 100-nanosecond ticks from the start of year 1 with a kind beside
 * it, and LocalClock, which reads the time from a replaceable source. Dates are built from fields,
 * a packed 64-bit form or text and compared with literal results. Numbers out of range are
 * clamped, while bad text is refused.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, CalendarFieldsOfKnownDates) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t ticks;
    int dayOfYear;
    int dayOfWeek;
  };
  // A second is 10,000,000 ticks and dayOfWeek counts from Sunday as 0. MAX_TICKS is the last tick
  // of year 9999, so that year's last second begins 9,999,999 ticks before it.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, 1},                                 // a Monday
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, 1, 4},         // the Unix epoch, a Thursday
      {2020, 1, 2, 3, 4, 5, 637'135'310'450'000'000, 2, 4},
      {2000, 2, 29, 12, 0, 0, 630'874'224'000'000'000, 60, 2},      // 400-year leap day
      {2024, 12, 31, 23, 59, 59, 638'712'863'990'000'000, 366, 2},
      {2023, 12, 31, 0, 0, 0, 638'395'776'000'000'000, 365, 0},
      {9999, 12, 31, 23, 59, 59, DateTime::MAX_TICKS - 9'999'999, 365, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d);
    DateTime t = DateTime::fromDate(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.ticks(), c.ticks);
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
    EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
    EXPECT_EQ(t.dayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(t.secondsOfDay(), c.h * 3600 + c.mi * 60 + c.s);
  }
}

TEST(DateTime, LeapYearRules) {
  struct Case {
    int year;
    int lastDayOfFebruary;
  };
  // Years divisible by 100 are leap years only when 400 divides them too: 2000 and 2400 are, 1900
  // and 2100 are not.
  const Case cases[] = {{1900, 28}, {2000, 29}, {2023, 28}, {2024, 29}, {2100, 28}, {2400, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(DateTime::fromDate(c.year, 2, 31).day(), c.lastDayOfFebruary);  // clamped into the month
    EXPECT_EQ(DateTime::fromDate(c.year, 12, 31).dayOfYear(), c.lastDayOfFebruary == 29 ? 366 : 365);
  }
}

TEST(DateTime, OutOfRangeFieldsAreClamped) {
  // Each field is clamped by itself and nothing carries over: month 13 becomes 12 and doesn't
  // start a new year.
  EXPECT_EQ(DateTime::fromDate(0, 0, 0, -1, -1, -1).ticks(), 0);
  EXPECT_EQ(DateTime::fromDate(10000, 13, 40, 25, 61, 61).toString(), "9999-12-31 23:59:59");
}

TEST(DateTime, BinaryFormKeepsTicksAndKind) {
  struct Case {
    DateTimeKind kind;
    uint64_t binary;
  };
  // The top two bits hold the kind and the other 62 the ticks, so the values differ only in the
  // first hex digit: 0 for Unspecified, 4 for Utc, 8 for Local.
  const Case cases[] = {
      {DateTimeKind::Unspecified, 0x08D78F306D3B0080ull},
      {DateTimeKind::Utc, 0x48D78F306D3B0080ull},
      {DateTimeKind::Local, 0x88D78F306D3B0080ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    DateTime t = DateTime::fromDate(2020, 1, 2, 3, 4, 5, c.kind);
    EXPECT_EQ(t.toBinary(), c.binary);
    EXPECT_EQ(DateTime::fromBinary(c.binary), t);
  }
  EXPECT_EQ(DateTime::fromBinary(0x8000000000000000ull), DateTime(0, DateTimeKind::Local));
  DateTime max(DateTime::MAX_TICKS, DateTimeKind::Utc);
  EXPECT_EQ(DateTime::fromBinary(max.toBinary()), max);
}

TEST(DateTime, BinaryKindThreeReadsAsLocalAndOversizedTicksAreClamped) {
  // The leading C sets both kind bits, a value of three that no kind is written as; the ticks
  // below are unaffected.
  DateTime t = DateTime::fromBinary(0xC8D78F306D3B0080ull);
  EXPECT_EQ(t.kind(), DateTimeKind::Local);
  EXPECT_EQ(t.ticks(), 637'135'310'450'000'000);
  // The kind bits are clear and all 62 tick bits set, about 4.6e18, while MAX_TICKS is about
  // 3.2e18.
  EXPECT_EQ(DateTime::fromBinary(0x3FFFFFFFFFFFFFFFull).ticks(), DateTime::MAX_TICKS);
}

TEST(DateTime, TextFormRoundTrips) {
  DateTime t = DateTime::fromDate(2026, 12, 22, 21, 30, 5);
  EXPECT_EQ(t.toString(), "2026-12-22 21:30:05");
  EXPECT_EQ(DateTime(0).toString(), "0001-01-01 00:00:00");
  DateTime parsed;
  ASSERT_TRUE(DateTime::parse("2026-12-22 21:30:05", parsed));
  EXPECT_EQ(parsed, t);
  // parse takes a "T" between date and time as well as the space toString writes.
  ASSERT_TRUE(DateTime::parse("2026-12-22T21:30:05", parsed));
  EXPECT_EQ(parsed, t);
}

TEST(DateTime, ParseRejectsBadText) {
  // Unlike fromDate, parse doesn't clamp: 29 February 2023 is refused, not turned into the 28th. A
  // trailing space is refused too.
  const char* bad[] = {"", "2026-12-22", "2026-13-01 00:00:00", "2023-02-29 00:00:00", "2026-12-22 24:00:00",
                       "0000-01-01 00:00:00", "2026/12/22 21:30:05", "2026-12-22 21:30:5x", "2026-12-22 21:30:05 "};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Set to a known date for each text, to show that a failed parse leaves it untouched.
    DateTime out = DateTime::fromDate(2000, 1, 1);
    EXPECT_FALSE(DateTime::parse(text, out));
    EXPECT_EQ(out, DateTime::fromDate(2000, 1, 1));
  }
}

TEST(DateTime, ArithmeticAndDifferences) {
  DateTime t = DateTime::fromDate(2024, 2, 28, 23, 0, 0);
  EXPECT_EQ(t.addSeconds(3600).toString(), "2024-02-29 00:00:00");
  EXPECT_EQ(t.addDays(2).toString(), "2024-03-01 23:00:00");
  // 28 February is day 59 of the year, so going back 59 days lands on the last day of the year
  // before.
  EXPECT_EQ(t.addDays(-59).toString(), "2023-12-31 23:00:00");
  EXPECT_EQ(t.addSeconds(0.25).ticks() - t.ticks(), 2'500'000);
  EXPECT_DOUBLE_EQ(t.addDays(1).secondsSince(t), 86'400);
  EXPECT_DOUBLE_EQ(t.secondsSince(t.addSeconds(90)), -90);
  EXPECT_EQ(t.date().toString(), "2024-02-28 00:00:00");
  EXPECT_EQ(t.date().kind(), t.kind());
  EXPECT_EQ(t.secondStamp(), t.ticks() / 10'000'000);
  // Results past either end stop at tick 0 or MAX_TICKS instead of wrapping round.
  EXPECT_EQ(DateTime(0).addSeconds(-5).ticks(), 0);
  EXPECT_EQ(DateTime(DateTime::MAX_TICKS).addDays(1).ticks(), DateTime::MAX_TICKS);
}

TEST(LocalClock, InjectedSourceAndSystemClock) {
  DateTime fixed = DateTime::fromDate(2030, 6, 1, 8, 0, 0);
  LocalClock::setSource([fixed] { return fixed; });
  EXPECT_EQ(LocalClock::now(), fixed);
  // The source is shared by the whole process; left in place, it would keep later readers in 2030.
  LocalClock::useSystemClock();
  DateTime real = LocalClock::now();
  EXPECT_EQ(real.kind(), DateTimeKind::Local);
  EXPECT_GE(real.year(), 2024);
}

}  // namespace
}  // namespace engine
