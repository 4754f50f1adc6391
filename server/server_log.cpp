/*
 * Writes each message as one line to standard error, under a lock shared by all threads.
 */
#include "server/server_log.h"

#include <cstdio>
#include <mutex>
#include <string>

void logServerError(std::string_view message) {
  static std::mutex mutex;
  std::string line = "[error] " + std::string(message) + "\n";
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}
