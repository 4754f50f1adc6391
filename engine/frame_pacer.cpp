#include "engine/frame_pacer.h"

#include <algorithm>

namespace engine {

namespace {

int millisCeil(int64_t micros) { return static_cast<int>((std::max<int64_t>(micros, 0) + 999) / 1000); }

}  // namespace

FramePacer::FramePacer(int64_t now) : last_(now) {}

int FramePacer::waitMillis(int64_t now) const {
  if (!asleep_) return millisCeil(STEP_MICROS - pending_ - (now - last_));
  std::optional<int64_t> until = after_.untilDue;
  if (after_.awaitingNetwork) until = std::min(until.value_or(STEP_MICROS), STEP_MICROS);
  if (!until) return -1;
  return millisCeil(*until - (now - last_));
}

FramePacer::Frames FramePacer::framesDue(int64_t now) {
  const int64_t elapsed = std::max<int64_t>(now - last_, 0);
  last_ = now;
  if (asleep_) {
    // The time slept, as one frame: the timer it waited for comes due in it.
    const int64_t limit = after_.untilDue.value_or(0) + MAX_STEPS * STEP_MICROS;
    return {1, std::min(elapsed, limit)};
  }
  pending_ += elapsed;
  const int64_t due = std::min<int64_t>(pending_ / STEP_MICROS, MAX_STEPS);
  pending_ -= due * STEP_MICROS;
  if (due == MAX_STEPS) pending_ = std::min(pending_, STEP_MICROS);
  return {static_cast<int>(due), STEP_MICROS};
}

void FramePacer::settle(const After& after) {
  after_ = after;
  const bool wasAsleep = asleep_;
  asleep_ = !after.busy && after.untilDue.value_or(STEP_MICROS) > 0;
  // Waking up: the fixed steps start from this moment.
  if (wasAsleep && !asleep_) pending_ = 0;
}

}  // namespace engine
