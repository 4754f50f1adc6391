#pragma once
// One run of the game, from the program's start (or a test's app) to its
// end. It holds what a run holds: the app globals, the loaded records, the
// screens that are up and the frame's flags (all in RunState), the
// singletons made during the run and the session clock. Destroying it puts every one of them, and the
// engine's services, back to their start, so the next session starts as the
// process did. One at a time per process.
#include <optional>

#include "engine/core/date_time.h"

class GameSession {
 public:
  struct Options {
    // The local date-time at game time 0 (--clock): the session clock then
    // reads it plus the game time, so a run is the same on any day.
    std::optional<engine::DateTime> clockStart;
  };

  explicit GameSession(Options options = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  const Options& options() const { return options_; }

 private:
  // Every process-wide piece back to its start.
  static void resetAll();
  Options options_;
};
