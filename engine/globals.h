#pragma once
// The engine's process-wide services back to their start: no tweens, timers,
// HTTP requests, file syncs or nodes waiting to be freed, the system's file
// calls, an empty resource cache, the system clock and no log sink. A program calls it once before its app; tests
// call it between two apps in one process (through the game's session reset).
namespace engine {

void resetGlobals();

}  // namespace engine
