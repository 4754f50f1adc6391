#pragma once
// When the windowed loop runs frames. While something moves (a tween, a
// particle, a drag, a scene loading) frames come in fixed 1/60 s steps that
// catch up with real time. Once a frame changed nothing on screen and
// nothing wants the next one, the loop sleeps until an event arrives or the
// next timer is due (but never longer than a step while a network answer is
// awaited, so its callback runs within a frame of its arrival); the time
// slept then passes as one frame. A stall longer than a few steps is dropped,
// not caught up. Times are microseconds; the clock is the caller's.
#include <cstdint>
#include <optional>

namespace engine {

class FramePacer {
 public:
  static constexpr int64_t STEP_MICROS = 16'667;  // 1/60 s
  static constexpr int MAX_STEPS = 4;             // steps run at once to catch up

  // What the last frames left behind.
  struct After {
    bool busy = false;  // the next frame must run: something moves or asked for it
    std::optional<int64_t> untilDue;  // game time until the next timer, if any
    bool awaitingNetwork = false;     // requests are in flight
  };
  // Frames to run now, each `micros` long; only the last one is drawn.
  struct Frames {
    int count = 0;
    int64_t micros = 0;
  };

  explicit FramePacer(int64_t now);
  // How long the loop may wait for an event before it asks for frames
  // (milliseconds; -1: until an event comes).
  int waitMillis(int64_t now) const;
  // The frames due at `now` (none while awake and the next step is not due).
  Frames framesDue(int64_t now);
  // Called after the frames ran.
  void settle(const After& after);
  bool asleep() const { return asleep_; }

 private:
  int64_t last_;            // when the last frame's time was taken
  int64_t pending_ = STEP_MICROS;  // awake: real time not yet stepped (the first frame runs at once)
  bool asleep_ = false;
  After after_;
};

}  // namespace engine
