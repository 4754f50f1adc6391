/*
 * Writes each message to standard error as one marked line, built whole and written under one
 * shared mutex so that threads do not mix their lines.
 */
#include "server/server_log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

void writeLine(std::string_view mark, std::string_view message) {
  static std::mutex mutex;
  std::string line = std::string(mark) + " " + std::string(message) + "\n";
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void logServerError(std::string_view message) { writeLine("[error]", message); }

void logServerNote(std::string_view message) { writeLine("[note]", message); }
