/*
 * Gives each run a clean process: the same reset runs when a session opens and when it closes, and
 * a flag asserts that sessions don't overlap.
 */
#include "game/game_session.h"

#include <cassert>

#include "engine/app.h"
#include "engine/globals.h"
#include "game/frame/base_singelton.h"
#include "game/services/debug_mgr.h"
#include "game/state/run_values.h"

namespace {

bool sessionOpen = false;

}  // namespace

GameSession::GameSession(Options options) : options_(std::move(options)) {
  assert(!sessionOpen && "one game session at a time");
  sessionOpen = true;
  resetAll();
  if (options_.clockStart) {
    const engine::DateTime start = *options_.clockStart;
    engine::LocalClock::setSource([start] {
      // Before the app exists the clock stands at the start time; afterwards it follows game time,
      // not real time.
      const double seconds = engine::App::exists() ? engine::App::current().gameTime() : 0.0;
      return start.addSeconds(seconds);
    });
  }
  DebugMgr::listenToEngineLog();
}

GameSession::~GameSession() {
  resetAll();
  sessionOpen = false;
}

void GameSession::resetAll() {
  // The engine first: every queued file sync finishes before the records go.
  engine::resetGlobals();
  SingletonRegistry::resetAll();
  RunState::end();
}
