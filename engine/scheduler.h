#pragma once
// Timers and per-frame routines, each bound to an owner node: when the owner
// dies its timers are dropped silently. Time is the game clock's integer
// microseconds, so due times never drift with a float sum. Repeating timers subtract their
// interval, so they never drift and may fire more than once in a long frame.
// A timer added while timers run waits for the next frame; a timer cancelled
// inside a callback never fires again, even within a catch-up. In one long
// frame each timer runs its whole catch-up in turn, in creation order.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

using TimerId = uint64_t;

class Scheduler {
 public:
  static Scheduler& global();

  // Runs fn once after `seconds` (a null owner = bound to nothing).
  TimerId after(Node* owner, float seconds, std::function<void()> fn);
  // Runs fn every `interval` seconds, the first time one interval from now
  // (an interval <= 0 runs once per update).
  TimerId every(Node* owner, float interval, std::function<void()> fn);
  // Runs fn each update, from the next one, with the frame's dt until it returns false.
  TimerId everyFrame(Node* owner, std::function<bool(float dt)> fn);
  void cancel(TimerId id);
  void cancelAll(Node* owner);

  // One frame of `micros` microseconds of game time.
  void update(int64_t micros);
  size_t count() const;  // timers still due to run
  // Game time until the next timer is due, 0 while a per-frame routine runs,
  // none without timers: how long a frame loop may sleep.
  std::optional<int64_t> microsUntilDue() const;
  void clear();  // drops everything (tests)

 private:
  struct Entry {
    TimerId id;
    NodeRef owner;
    bool bound;
    int64_t due;
    int64_t interval;
    bool repeat;
    bool perFrame;
    std::function<void()> fn;
    std::function<bool(float)> routine;
    bool cancelled = false;
  };
  TimerId add(Node* owner, Entry entry);
  static bool live(const Entry& e) { return !e.cancelled && (!e.bound || e.owner); }
  void fire(Entry& e, float dt);

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  int64_t now_ = 0;
  TimerId nextId_ = 1;
  bool updating_ = false;
};

}  // namespace engine
