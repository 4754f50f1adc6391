/*
 * Drives a Scheduler by hand with chosen frame times and counts callbacks, covering one-shot,
 * repeating and per-frame timers. Timers belong to a node or to nobody, and several tests destroy
 * the owner or cancel timers in the middle of an update, where the order of steps matters most.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/node.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Rounded up from 16,666.67 so that 60 frames make 1,000,020 microseconds and reach a full second.
// With 16,666 they would stop at 999,960 and a one-second timer would fire a frame late.
constexpr int64_t FRAME_US = 16'667;  // the app's fixed step

class SchedulerTest : public ::testing::Test {
 protected:
  // Destroyed nodes wait in a process-wide queue, so it is emptied here to keep them out of the
  // next test's live count.
  void TearDown() override {
    clock.clear();
    Node::flushDestroyed();
  }
  void run(int frames, float dt = FRAME) {
    // Other times are rounded to whole microseconds, so 0.1f, which is slightly above 0.1, becomes
    // exactly 100,000.
    for (int i = 0; i < frames; ++i) clock.update(dt == FRAME ? FRAME_US : std::llround(dt * 1e6));
  }
  Scheduler clock;
  Node root{"root"};
  Node* owner = root.add<Node>("owner");
};

TEST_F(SchedulerTest, AfterFiresOnceOnTheFrameItIsDue) {
  struct Case {
    float seconds;
    int expectedFrame;
  };
  const Case cases[] = {{0, 1}, {FRAME, 1}, {0.5f, 30}, {1, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    int firedOn = 0;
    int fires = 0;
    int frame = 0;
    clock.after(owner, c.seconds, [&] {
      firedOn = frame;
      ++fires;
    });
    // Runs well past the longest delay, so a timer that fired twice would be caught. A delay of 0
    // fires on the first update, not inside after().
    for (frame = 1; frame <= 90; ++frame) clock.update(FRAME_US);
    EXPECT_EQ(firedOn, c.expectedFrame);
    EXPECT_EQ(fires, 1);
  }
}

TEST_F(SchedulerTest, EverySubtractsItsIntervalAndCatchesUpInALongFrame) {
  int fires = 0;
  clock.every(owner, 0.1f, [&] { ++fires; });
  // The four frames add up to one second and fire 2, 3, 2 and 3 times, because the remainder
  // carries over from frame to frame.
  run(4, 0.25f);
  EXPECT_EQ(fires, 10);
  run(1, 0.05f);
  EXPECT_EQ(fires, 10);
  run(1, 0.05f);
  EXPECT_EQ(fires, 11);
  fires = 0;
  run(600);  // ten seconds of 1/60 frames: no drift
  EXPECT_EQ(fires, 100);
}

TEST_F(SchedulerTest, DeadOwnerDropsItsTimersSilently) {
  int fires = 0;
  clock.after(owner, 0.1f, [&] { ++fires; });
  clock.every(owner, 0.1f, [&] { ++fires; });
  clock.everyFrame(owner, [&](float) { ++fires; return true; });
  clock.after(nullptr, 0.1f, [&] { fires += 100; });
  EXPECT_EQ(clock.count(), 4u);
  owner->destroy();
  // The three owned timers leave the count as soon as the owner is destroyed, before any update.
  // The timer with no owner stays and fires.
  EXPECT_EQ(clock.count(), 1u);
  run(10);
  EXPECT_EQ(fires, 100);
  EXPECT_EQ(clock.count(), 0u);
}

// A one-second frame owes ten fires. The second one destroys the owner, and the other eight are
// dropped.
TEST_F(SchedulerTest, OwnerDyingInsideACatchUpStopsItsOtherFires) {
  int fires = 0;
  clock.every(owner, 0.1f, [&] {
    if (++fires == 2) owner->destroy();
  });
  run(1, 1);
  EXPECT_EQ(fires, 2);
}

// Without the wait, a callback that sets a new zero-delay timer each time could keep a single
// update running forever.
TEST_F(SchedulerTest, TimersCreatedInsideAnUpdateWaitForTheNextFrame) {
  std::vector<int> order;
  clock.after(owner, 0, [&] {
    order.push_back(1);
    clock.after(owner, 0, [&] { order.push_back(2); });
    clock.everyFrame(owner, [&](float) {
      order.push_back(3);
      return false;
    });
  });
  run(1);
  EXPECT_EQ(order, std::vector<int>{1});
  run(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  run(3);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(SchedulerTest, CancelInsideACallbackIsSafeAndStopsTheCatchUp) {
  int fires = 0;
  // Declared before the call because the callback captures it by reference and reads it after
  // every() has returned the real id.
  TimerId id = 0;
  id = clock.every(owner, 0.1f, [&] {
    ++fires;
    clock.cancel(id);
  });
  run(1, 1);
  EXPECT_EQ(fires, 1);
  int others = 0;
  TimerId other = clock.after(owner, 0.5f, [&] { ++others; });
  clock.after(owner, 0.2f, [&] { clock.cancel(other); });
  run(10, 0.1f);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(clock.count(), 0u);
}

// The callback outlives destroy() on its own owner, as the node itself is freed later, by
// flushDestroyed().
TEST_F(SchedulerTest, DestroyingTheOwnerInsideItsOwnTimerIsSafe) {
  size_t before = Node::liveCount();
  clock.after(owner, 0.1f, [this] { owner->destroy(); });
  run(10);
  Node::flushDestroyed();
  EXPECT_EQ(Node::liveCount(), before - 1);
}

TEST_F(SchedulerTest, EveryFrameGetsTheFrameTimeUntilItReturnsFalse) {
  std::vector<float> seen;
  clock.everyFrame(nullptr, [&](float dt) {
    seen.push_back(dt);
    return seen.size() < 3;
  });
  clock.update(100'000);
  clock.update(200'000);
  clock.update(300'000);
  clock.update(400'000);
  EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

// The weights tell the timers apart: 10 means that just the other node's timer fired.
TEST_F(SchedulerTest, CancelAllDropsOnlyThatOwnersTimers) {
  Node* other = root.add<Node>("other");
  int fires = 0;
  clock.after(owner, 0.1f, [&] { fires += 1; });
  clock.every(owner, 0.1f, [&] { fires += 1; });
  clock.after(other, 0.1f, [&] { fires += 10; });
  clock.cancelAll(owner);
  run(1, 0.1f);
  EXPECT_EQ(fires, 10);
}

// Subtracting an interval of 0 would never use up the elapsed time, so such a timer runs once per
// update, however long the frame.
TEST_F(SchedulerTest, NonPositiveIntervalRunsOncePerUpdate) {
  int fires = 0;
  clock.every(owner, 0, [&] { ++fires; });
  run(5, 1);
  EXPECT_EQ(fires, 5);
}

}  // namespace
}  // namespace engine
