/*
 * Converts between a count of 100 ns ticks and calendar fields, and supplies the current local
 * time. Building a date turns year, month and day into a day number and adds the time of day;
 * reading a field divides the ticks back down and, for calendar fields, splits the day number
 * again. Arithmetic works on the ticks alone and keeps the kind. The clock asks an injected source
 * when one is set and the system otherwise.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr int64_t DAYS_PER_400_YEARS = 146'097;
constexpr int64_t DAYS_PER_100_YEARS = 36'524;
constexpr int64_t DAYS_PER_4_YEARS = 1'461;
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;

// Days before each month, indexed by month - 1. The thirteenth entry is the year's length, which
// gives December its size and ends the month search in civilFromDays.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int* daysToMonth(int year) { return isLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365; }

int daysInMonth(int year, int month) {
  const int* table = daysToMonth(year);
  return table[month] - table[month - 1];
}

// Zero-based day number, with 0001-01-01 as 0. For 2000-03-01 the 1999 full years give 729635 +
// 499 - 19 + 4 = 730119, and 60 days before March make 730179.
int64_t daysFromCivil(int year, int month, int day) {
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + daysToMonth(year)[month - 1] + day - 1;
}

struct CivilDate {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// Splits a day count into 400-, 100-, 4- and 1-year cycles, as the .NET calendar does.
CivilDate civilFromDays(int64_t days) {
  int64_t n = days;
  int64_t y400 = n / DAYS_PER_400_YEARS;
  n -= y400 * DAYS_PER_400_YEARS;
  // The last day of a 400-year cycle would divide to 4 here, so it is held at 3; the same goes for
  // the single years below. Day 146096 splits into 0, 3, 24 and 3, leaving 365: day 366 of year
  // 400.
  int64_t y100 = std::min<int64_t>(n / DAYS_PER_100_YEARS, 3);
  n -= y100 * DAYS_PER_100_YEARS;
  int64_t y4 = n / DAYS_PER_4_YEARS;
  n -= y4 * DAYS_PER_4_YEARS;
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  CivilDate out{};
  out.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  out.dayOfYear = static_cast<int>(n) + 1;
  const int* table = daysToMonth(out.year);
  // n is now the zero-based day of the year. In a common year n = 59 passes 31 and 59, stops at 90
  // and gives March 1.
  int month = 1;
  while (n >= table[month]) ++month;
  out.month = month;
  out.day = static_cast<int>(n) - table[month - 1] + 1;
  return out;
}

int64_t clampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS); }

// Whole seconds go through the local calendar fields, then the nanoseconds are added as ticks of
// 100 ns. A leap second reported as 60 is clamped to 59 by fromDate.
DateTime systemNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  DateTime whole = DateTime::fromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                      local.tm_hour, local.tm_min, local.tm_sec, DateTimeKind::Local);
  return DateTime(whole.ticks() + ts.tv_nsec / 100, DateTimeKind::Local);
}

std::function<DateTime()>& clockSource() {
  static std::function<DateTime()> source;
  return source;
}

}  // namespace

DateTime DateTime::fromDate(int year, int month, int day, int hour, int minute, int second,
                            DateTimeKind kind) {
  // Year and month are clamped before the day, whose limit depends on both: 2023-02-31 becomes
  // 2023-02-28.
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, daysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  int64_t ticks = daysFromCivil(year, month, day) * TICKS_PER_DAY + hour * TICKS_PER_HOUR +
                  minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND;
  return DateTime(ticks, kind);
}

DateTime DateTime::fromBinary(uint64_t binary) {
  // Kind 3 is .NET's "local, inside the repeated daylight-saving hour".
  auto kindBits = static_cast<uint8_t>(binary >> 62);
  DateTimeKind kind = kindBits == 0   ? DateTimeKind::Unspecified
                      : kindBits == 1 ? DateTimeKind::Utc
                                      : DateTimeKind::Local;
  auto ticks = static_cast<int64_t>(binary & TICKS_MASK);
  // 62 bits can hold more than MAX_TICKS, so larger values are cut to the last moment of year
  // 9999.
  return DateTime(std::min(ticks, MAX_TICKS), kind);
}

uint64_t DateTime::toBinary() const {
  return (static_cast<uint64_t>(ticks_) & TICKS_MASK) | (static_cast<uint64_t>(kind_) << 62);
}

int DateTime::year() const { return civilFromDays(ticks_ / TICKS_PER_DAY).year; }
int DateTime::month() const { return civilFromDays(ticks_ / TICKS_PER_DAY).month; }
int DateTime::day() const { return civilFromDays(ticks_ / TICKS_PER_DAY).day; }
int DateTime::dayOfYear() const { return civilFromDays(ticks_ / TICKS_PER_DAY).dayOfYear; }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / TICKS_PER_DAY + 1) % 7); }
int DateTime::hour() const { return static_cast<int>(ticks_ / TICKS_PER_HOUR % 24); }
int DateTime::minute() const { return static_cast<int>(ticks_ / TICKS_PER_MINUTE % 60); }
int DateTime::second() const { return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60); }
int DateTime::secondsOfDay() const { return static_cast<int>(ticks_ % TICKS_PER_DAY / TICKS_PER_SECOND); }
DateTime DateTime::date() const { return DateTime(ticks_ - ticks_ % TICKS_PER_DAY, kind_); }

// The range is tested in floating point first, so the cast of delta cannot overflow. The sum
// itself is done in integers, because a double cannot hold present-day tick counts exactly.
DateTime DateTime::addSeconds(double seconds) const {
  double delta = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
  double target = static_cast<double>(ticks_) + delta;
  if (target <= 0) return DateTime(0, kind_);
  if (target >= static_cast<double>(MAX_TICKS)) return DateTime(MAX_TICKS, kind_);
  return DateTime(clampTicks(ticks_ + static_cast<int64_t>(delta)), kind_);
}

DateTime DateTime::addDays(int days) const {
  return DateTime(clampTicks(ticks_ + static_cast<int64_t>(days) * TICKS_PER_DAY), kind_);
}

// Subtracts as integers before converting, which keeps short spans exact to the tick. Kinds are
// ignored, so both times should be on the same clock.
double DateTime::secondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TICKS_PER_SECOND);
}

std::string DateTime::toString() const {
  CivilDate d = civilFromDays(ticks_ / TICKS_PER_DAY);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, hour(),
                minute(), second());
  return text;
}

// Unlike fromDate, rejects out-of-range fields instead of clamping them, and leaves `out`
// untouched on failure.
bool DateTime::parse(const std::string& text, DateTime& out) {
  // The exact length keeps the index into PATTERN in bounds, and the digit check below means
  // std::stoi always gets plain digits.
  if (text.size() != 19) return false;
  static constexpr char PATTERN[] = "dddd-dd-dd?dd:dd:dd";
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    char p = PATTERN[i];
    bool ok = p == 'd' ? (c >= '0' && c <= '9') : p == '?' ? (c == ' ' || c == 'T') : c == p;
    if (!ok) return false;
  }
  auto field = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
  int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  // The month must be tested before daysInMonth, which uses it as a table index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  out = fromDate(year, month, day, hour, minute, second, DateTimeKind::Local);
  return true;
}

DateTime LocalClock::now() {
  auto& source = clockSource();
  return source ? source() : systemNow();
}

void LocalClock::setSource(std::function<DateTime()> source) { clockSource() = std::move(source); }

// An empty source makes now() fall back to the system clock.
void LocalClock::useSystemClock() { clockSource() = nullptr; }

}  // namespace engine
