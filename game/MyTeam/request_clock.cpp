/*
 * Reads the time from the source held in RunState::values, or from the steady clock while none is
 * set.
 */
#include "game/MyTeam/request_clock.h"

#include "game/state/run_values.h"

TeamRequestClock::Time TeamRequestClock::now() {
  const auto& source = RunState::values.teamRequestClock;
  return source ? source() : std::chrono::steady_clock::now();
}

void TeamRequestClock::set(std::function<Time()> source) { RunState::values.teamRequestClock = std::move(source); }
