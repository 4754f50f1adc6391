#pragma once
// Times as the protocol carries them: "yyyy-MM-dd HH:mm:ss" in UTC, fixed
// width and most significant first, so ordering the texts orders the times.
#include <cstdint>
#include <string>

std::string timeText(int64_t millis);
// The UTC day number (days since 1970-01-01) of a time: the daily help limit's day.
int64_t utcDay(int64_t millis);
