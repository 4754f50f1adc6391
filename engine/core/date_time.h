#pragma once
// Calendar date-time in .NET form: 100 ns ticks since 0001-01-01 00:00 plus a
// kind. The save files store exactly this (ticks in the low 62 bits, kind in
// the top 2), so the type keeps the same arithmetic.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // 0001-01-01 00:00, Unspecified
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}

  // A calendar date and time; out-of-range fields are clamped into range.
  static DateTime fromDate(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0, DateTimeKind kind = DateTimeKind::Local);
  // The 64-bit form of the save files and back; unknown kind bits read as Local.
  static DateTime fromBinary(uint64_t binary);
  uint64_t toBinary() const;

  constexpr int64_t ticks() const { return ticks_; }
  constexpr DateTimeKind kind() const { return kind_; }

  int year() const;
  int month() const;      // 1..12
  int day() const;        // 1..31
  int dayOfYear() const;  // 1..366
  int dayOfWeek() const;  // 0 = Sunday
  int hour() const;
  int minute() const;
  int second() const;
  int secondsOfDay() const;  // 0..86399
  DateTime date() const;     // midnight of the same day, same kind

  // Whole seconds since 0001-01-01 (ticks / 10^7, truncated): the "second stamp".
  constexpr int64_t secondStamp() const { return ticks_ / TICKS_PER_SECOND; }
  DateTime addSeconds(double seconds) const;
  DateTime addDays(int days) const;
  // Total seconds from `earlier` to this (negative when this is earlier).
  double secondsSince(const DateTime& earlier) const;

  // "2026-12-22 21:30:05": the general form used in log lines and dumps.
  std::string toString() const;
  // Parses the toString form (also "2026-12-22T21:30:05"); kind Local. False on bad text.
  static bool parse(const std::string& text, DateTime& out);

  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_ && kind_ == o.kind_; }
  constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The local clock ("now"). The real source reads the system clock in the local
// time zone; tests and the headless app inject their own.
class LocalClock {
 public:
  static DateTime now();
  static void setSource(std::function<DateTime()> source);
  static void useSystemClock();
};

}  // namespace engine
