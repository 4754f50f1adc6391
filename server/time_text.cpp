/*
 * Converts milliseconds since 1970 to UTC text and to day numbers.
 */
#include "server/time_text.h"

#include <chrono>
#include <cstdio>

std::string timeText(int64_t millis) {
  using namespace std::chrono;
  sys_time<milliseconds> at{milliseconds(millis)};
  // floor rounds towards the past where a plain cast would round towards zero, so the time of day
  // is never negative: -1 gives 1969-12-31 23:59:59.
  auto day = floor<days>(at);
  year_month_day date{day};
  hh_mm_ss<seconds> time{floor<seconds>(at - day)};
  char text[64];  // room for any value the compiler cannot rule out
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()));
  return text;
}

int64_t utcDay(int64_t millis) {
  using namespace std::chrono;
  // 86,399,999 is still day 0, 86,400,000 is day 1, and -1 is day -1.
  return floor<days>(sys_time<milliseconds>{milliseconds(millis)}).time_since_epoch().count();
}
