#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine::log {
namespace {

// Any thread may log (curl and SDL callbacks, worker completions), so the
// state is behind one lock; logging is rare enough for that to cost nothing.
struct State {
  std::mutex mutex;
  bool quiet = false;
  uint64_t lines = 0;
  std::string last;
  std::set<std::string, std::less<>> onceKeys;
  Sink sink;
};

State& state() {
  static State s;
  return s;
}

std::string_view prefixOf(Level level) {
  switch (level) {
    case Level::Info:
      return "[info] ";
    case Level::Warning:
      return "[warning] ";
    default:
      return "[error] ";
  }
}

// The console line; returns the sink to call once the lock is released (a
// sink may log again).
Sink writeConsole(Level level, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.last.assign(prefixOf(level));
  s.last.append(message);
  ++s.lines;
  if (!s.quiet) std::fprintf(stderr, "%s\n", s.last.c_str());
  return s.sink;
}

void write(Level level, std::string_view message) {
  if (Sink sink = writeConsole(level, message)) sink(level, message);
}

}  // namespace

void setSink(Sink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void console(Level level, std::string_view message) { writeConsole(level, message); }

void info(std::string_view message) { write(Level::Info, message); }
void warning(std::string_view message) { write(Level::Warning, message); }
void error(std::string_view message) { write(Level::Error, message); }

void errorOnce(std::string_view key, std::string_view message) {
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.onceKeys.emplace(key).second) return;
  }
  error(message);
}

void setQuiet(bool quiet) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

bool quiet() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.quiet;
}

uint64_t lineCount() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.lines;
}

std::string lastLine() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.last;
}

}  // namespace engine::log
