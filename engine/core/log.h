#pragma once
// Console logging of the engine and of the layers without a screen (missing
// resources, I/O failures, save files). A sink hears every line as well: the
// game's debug log puts them on its overlay, so lower layers never call up
// into it. The game's own log facade is DebugMgr; all end on standard error.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };
// Called after the console line, on the thread that logged it; null: none.
using Sink = std::function<void(Level level, std::string_view message)>;
void setSink(Sink sink);

// One console line without the sink: for a facade that shows its own overlay line.
void console(Level level, std::string_view message);

// One line each on standard error: "[info] ...", "[warning] ...", "[error] ...".
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
// Logs `message` only the first time `key` is seen in this run (missing sprites, cues).
void errorOnce(std::string_view key, std::string_view message);
// Tests may silence the console; lines are still counted.
void setQuiet(bool quiet);
bool quiet();

// Silences the console for one scope and then restores the previous setting.
class ScopedQuiet {
 public:
  ScopedQuiet() : was_(quiet()) { setQuiet(true); }
  ~ScopedQuiet() { setQuiet(was_); }
  ScopedQuiet(const ScopedQuiet&) = delete;
  ScopedQuiet& operator=(const ScopedQuiet&) = delete;

 private:
  bool was_;
};

// Lines logged so far in this run and the last one with its prefix (tests check
// that a failure was reported, and with which context).
uint64_t lineCount();
std::string lastLine();

}  // namespace engine::log
