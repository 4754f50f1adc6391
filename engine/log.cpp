#include "engine/log.h"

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
};

State& state() {
  static State s;
  return s;
}

void write(std::string_view prefix, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.last.assign(prefix);
  s.last.append(message);
  ++s.lines;
  if (!s.quiet) std::fprintf(stderr, "%s\n", s.last.c_str());
}

}  // namespace

void info(std::string_view message) { write("[info] ", message); }
void warning(std::string_view message) { write("[warning] ", message); }
void error(std::string_view message) { write("[error] ", message); }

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
