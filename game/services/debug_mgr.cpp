/*
 * Writes log messages to the console and, in debug mode, sends them as tagged, coloured lines to
 * listeners of the DEBUG_ADD_LOG event. Messages arrive in two ways: through the DebugMgr calls,
 * which write to the console and publish themselves, and through a sink on the engine log. The
 * sink may run on any thread, so lines from other threads wait in a shared list behind a mutex
 * until publishPending runs on the main thread. listenToEngineLog must be called on the main
 * thread, as it records the calling thread as that one.
 */
#include "game/services/debug_mgr.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/node.h"
#include "game/frame/event_manager.h"

namespace {

// Joins the parts without separators: an error gives "<color=red>[Error]", the local time, the
// message and "</color>".
std::string formatted(std::string_view open, std::string_view tag, std::string_view message,
                      std::string_view close) {
  std::string line;
  line.append(open).append(tag).append(engine::LocalClock::now().toString()).append(message).append(close);
  return line;
}

std::string withContext(std::string_view message, const engine::Node* context) {
  std::string text(message);
  if (context) text += " (at " + context->path() + ")";
  return text;
}

void publish(const std::string& line) {
  if (DebugMgr::isDebugMode) EventManager::Instance().TriggerEvent(DebugMgr::DEBUG_ADD_LOG, line);
}

// Lines the engine log heard on other threads, for the main thread to publish.
struct Pending {
  std::mutex mutex;
  std::thread::id mainThread;
  std::vector<std::string> lines;
};

Pending& pending() {
  // Built at first use, which the language makes safe across threads.
  static Pending p;
  return p;
}

std::string overlayLine(engine::log::Level level, std::string_view message) {
  switch (level) {
    case engine::log::Level::Info:
      return DebugMgr::logLine(message);
    case engine::log::Level::Warning:
      return DebugMgr::warningLine(message);
    // Any level other than Info and Warning is shown as an error.
    default:
      return DebugMgr::errorLine(message);
  }
}

}  // namespace

void DebugMgr::listenToEngineLog() {
  {
    std::lock_guard lock(pending().mutex);
    pending().mainThread = std::this_thread::get_id();
    pending().lines.clear();
  }
  engine::log::setSink([](engine::log::Level level, std::string_view message) {
    if (!isDebugMode) return;
    // Formatted on the logging thread, so a line that waits still carries the time it was logged.
    std::string line = overlayLine(level, message);
    {
      // The lock ends with this block: publishPending below takes the same mutex, which a thread
      // cannot lock twice.
      std::lock_guard lock(pending().mutex);
      if (std::this_thread::get_id() != pending().mainThread) {
        pending().lines.push_back(std::move(line));
        return;
      }
    }
    // Waiting lines go out first, so they appear before this newer one.
    publishPending();
    publish(line);
  });
}

void DebugMgr::publishPending() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(pending().mutex);
    if (std::this_thread::get_id() != pending().mainThread) return;
    // Swapped out under the lock but published after it, so a listener that logs in turn can take
    // the mutex again.
    lines.swap(pending().lines);
  }
  for (const std::string& line : lines) publish(line);
}

std::string DebugMgr::logLine(std::string_view message) { return formatted("", "[Log]", message, ""); }
std::string DebugMgr::passLine(std::string_view message) {
  return formatted("<color=#7CFC00>", "[Pass]", message, "</color>");
}
std::string DebugMgr::errorLine(std::string_view message) {
  return formatted("<color=red>", "[Error]", message, "</color>");
}
std::string DebugMgr::warningLine(std::string_view message) {
  return formatted("<color=yellow>", "[Warning]", message, "</color>");
}
std::string DebugMgr::exceptionLine(std::string_view message) {
  return formatted("<color=red>", "[Exception]", message, "</color>");
}

// The facade writes its console line past the sink and publishes its own overlay line.
void DebugMgr::Log(std::string_view message, const engine::Node* context) {
  // The node's path goes to the console only; the overlay line shows the bare message.
  engine::log::console(engine::log::Level::Info, withContext(message, context));
  publish(logLine(message));
}

void DebugMgr::LogPass(std::string_view message) {
  engine::log::console(engine::log::Level::Info, message);
  publish(passLine(message));
}

void DebugMgr::LogError(std::string_view message, const engine::Node* context) {
  engine::log::console(engine::log::Level::Error, withContext(message, context));
  publish(errorLine(message));
}

void DebugMgr::LogWarning(std::string_view message, const engine::Node* context) {
  // Outside debug mode warnings and exceptions are dropped from the console too, unlike Log,
  // LogPass and LogError.
  if (!isDebugMode) return;
  engine::log::console(engine::log::Level::Warning, withContext(message, context));
  publish(warningLine(message));
}

void DebugMgr::LogException(const std::exception& exception, const engine::Node* context) {
  if (!isDebugMode) return;
  engine::log::console(engine::log::Level::Error, "exception: " + withContext(exception.what(), context));
  publish(exceptionLine(exception.what()));
}

void DebugMgr::Assert(bool, std::string_view, const engine::Node*) {}
