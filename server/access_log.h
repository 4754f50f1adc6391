#pragma once
// The structured access log: one JSON object a line, with the request's
// method and path (never its query, headers or body, so no token or identity
// is written), the answer's status and code, the player's server id and the
// time taken.
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

struct AccessEntry {
  std::string remote;
  std::string method;
  std::string path;
  int status = 0;
  int32_t code = 0;
  int64_t userId = 0;
  double millis = -1;  // below 0: not measured (refused before routing)
};

class AccessLog {
 public:
  // Writes to `out` (not owned), flushing each line.
  explicit AccessLog(std::FILE* out) : out_(out) {}
  void write(const AccessEntry& entry, int64_t nowMillis);

 private:
  std::FILE* out_;
  std::mutex mutex_;
};
