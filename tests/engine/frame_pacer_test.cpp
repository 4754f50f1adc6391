/*
 * Drives the pacer with made-up clock values in microseconds, so no test really waits. The order
 * is framesDue() for the steps to run, settle() with what those frames left behind, then
 * waitMillis() for how long to sleep. A busy report leads to fixed steps, a still one to a sleep
 * that ends in one longer frame.
 */
#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int64_t STEP = FramePacer::STEP_MICROS;
constexpr int64_t MS = 1000;

FramePacer::After busy() { return {true, std::nullopt, false}; }
FramePacer::After still(std::optional<int64_t> untilDue = std::nullopt, bool network = false) {
  return {false, untilDue, network};
}

TEST(FramePacer, TheFirstFrameRunsAtOnceThenStepsFollowRealTime) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.waitMillis(0), 0);
  FramePacer::Frames first = pacer.framesDue(0);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.micros, STEP);
  pacer.settle(busy());
  // 16.7 - 5 leaves 11.7 ms, rounded up to 12 so that the wait does not end before the step is
  // due.
  EXPECT_EQ(pacer.waitMillis(5 * MS), 12) << "the next step is due 16.7 ms after the first";
  EXPECT_EQ(pacer.framesDue(10 * MS).count, 0);
  FramePacer::Frames two = pacer.framesDue(2 * STEP + 1);
  EXPECT_EQ(two.count, 2);
  EXPECT_EQ(two.micros, STEP);
}

TEST(FramePacer, AStallIsDroppedNotCaughtUp) {
  FramePacer pacer(0);
  pacer.framesDue(0);
  pacer.settle(busy());
  // Two seconds hold about 120 steps; the cap cuts them, and the rest must not turn up a step
  // later.
  FramePacer::Frames late = pacer.framesDue(2'000 * MS);
  EXPECT_EQ(late.count, FramePacer::MAX_STEPS);
  pacer.settle(busy());
  EXPECT_LE(pacer.framesDue(2'000 * MS + STEP).count, 2);
}

TEST(FramePacer, AStillScreenWaitsForAnEventWhenNothingIsDue) {
  FramePacer pacer(0);
  pacer.framesDue(0);
  pacer.settle(still());
  EXPECT_TRUE(pacer.asleep());
  EXPECT_EQ(pacer.waitMillis(1 * MS), -1);
  // An event after 3 s: the time slept passes as one frame (a stall's worth at most).
  FramePacer::Frames woken = pacer.framesDue(3'000 * MS);
  EXPECT_EQ(woken.count, 1);
  EXPECT_EQ(woken.micros, FramePacer::MAX_STEPS * STEP);
}

TEST(FramePacer, ItSleepsUntilTheNextTimerAndThatFrameReachesIt) {
  FramePacer pacer(0);
  pacer.framesDue(0);
  pacer.settle(still(900 * MS));
  EXPECT_EQ(pacer.waitMillis(0), 900);
  EXPECT_EQ(pacer.waitMillis(400 * MS), 500);
  FramePacer::Frames woken = pacer.framesDue(903 * MS);
  EXPECT_EQ(woken.count, 1);
  // The sleep passes as one frame of 903 ms, 3 ms beyond the timer's 900.
  EXPECT_EQ(woken.micros, 903 * MS) << "the timer is due within it";
  // The timer started an animation: fixed steps again, from now.
  pacer.settle(busy());
  EXPECT_FALSE(pacer.asleep());
  EXPECT_EQ(pacer.framesDue(903 * MS + STEP / 2).count, 0);
  EXPECT_EQ(pacer.framesDue(903 * MS + STEP).count, 1);
}

TEST(FramePacer, ARequestInFlightIsLookedAtEveryStep) {
  FramePacer pacer(0);
  pacer.framesDue(0);
  pacer.settle(still(std::nullopt, true));
  // With no timer due, an open request still limits the sleep to one step, 16.7 ms rounded up.
  EXPECT_EQ(pacer.waitMillis(0), 17);
  pacer.settle(still(5 * MS, true));
  EXPECT_EQ(pacer.waitMillis(0), 5) << "a timer due sooner still wakes it sooner";
}

TEST(FramePacer, ATimerDueNowOrAPerFrameRoutineKeepsItAwake) {
  FramePacer pacer(0);
  pacer.framesDue(0);
  pacer.settle(still(0));
  EXPECT_FALSE(pacer.asleep());
}

}  // namespace
}  // namespace engine
