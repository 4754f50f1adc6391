/*
 * Adds the fixed offset to the system's wall time in milliseconds.
 */
#include "server/clock.h"

#include <chrono>

int64_t SystemClock::nowMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offset_;
}
