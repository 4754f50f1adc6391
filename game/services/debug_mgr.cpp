#include "game/services/debug_mgr.h"

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/node.h"
#include "game/frame/event_manager.h"

namespace {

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

}  // namespace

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

void DebugMgr::Log(std::string_view message, const engine::Node* context) {
  engine::log::info(withContext(message, context));
  publish(logLine(message));
}

void DebugMgr::LogPass(std::string_view message) {
  engine::log::info(message);
  publish(passLine(message));
}

void DebugMgr::LogError(std::string_view message, const engine::Node* context) {
  engine::log::error(withContext(message, context));
  publish(errorLine(message));
}

void DebugMgr::LogWarning(std::string_view message, const engine::Node* context) {
  if (!isDebugMode) return;
  engine::log::warning(withContext(message, context));
  publish(warningLine(message));
}

void DebugMgr::LogException(const std::exception& exception, const engine::Node* context) {
  if (!isDebugMode) return;
  engine::log::error("exception: " + withContext(exception.what(), context));
  publish(exceptionLine(exception.what()));
}

void DebugMgr::Assert(bool, std::string_view, const engine::Node*) {}
