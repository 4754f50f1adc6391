#pragma once
// The one owner of the process-wide game state: the app globals and the live
// records (with the saves waiting for another try), the singletons, the
// frame's flags, the debug log, the table's test-run flag and the engine's
// services (which first finish every queued file sync). reset() puts every one
// back to its start; the program runs it once before its app and the headless
// test harness around every app, so no test keeps its own list of things to clear.
class GameSession {
 public:
  static void reset();
};
