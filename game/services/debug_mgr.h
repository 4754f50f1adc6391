#pragma once
// The game's log facade: lines go to the console and, in debug mode, also to
// the on-screen overlay (InfoText) through the "DEBUG_ADD_LOG" event. It also
// listens to the engine's log, so lines of the layers below (save files,
// resources) reach the overlay too; lines logged on another thread wait for
// the main thread. Debug mode is off unless the developer starts the game
// with --debug.
#include <exception>
#include <string>
#include <string_view>

#include "game/state/run_values.h"

namespace engine {
class Node;
}

class DebugMgr {
 public:
  static inline bool& isDebugMode = RunState::values.isDebugMode;
  static constexpr const char* DEBUG_ADD_LOG = "DEBUG_ADD_LOG";

  // The overlay line of each kind: "[Log]<now><message>", with colour tags for the others.
  static std::string logLine(std::string_view message);
  static std::string passLine(std::string_view message);
  static std::string errorLine(std::string_view message);
  static std::string warningLine(std::string_view message);
  static std::string exceptionLine(std::string_view message);

  // `context` names the node a line is about (its path is added on the console).
  static void Log(std::string_view message, const engine::Node* context = nullptr);
  static void LogPass(std::string_view message);
  static void LogError(std::string_view message, const engine::Node* context = nullptr);
  // Warnings and exceptions are written only in debug mode, console included.
  static void LogWarning(std::string_view message, const engine::Node* context = nullptr);
  static void LogException(const std::exception& exception, const engine::Node* context = nullptr);
  // Kept for the callers' shape; checks nothing and writes nothing.
  static void Assert(bool condition, std::string_view message, const engine::Node* context = nullptr);

  // Becomes the engine log's sink; the calling thread is the main thread.
  static void listenToEngineLog();
  // Puts the lines other threads logged on the overlay (main thread).
  static void publishPending();
};
