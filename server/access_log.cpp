/*
 * Turns one entry into a line of JSON and appends it to the log stream.
 */
#include "server/access_log.h"

#include <cmath>

#include "game/MyTeam/protocol/team_json.h"
#include "server/time_text.h"

void AccessLog::write(const AccessEntry& entry, int64_t nowMillis) {
  MyTeam::Json line = MyTeam::Json::object();
  line["time"] = timeText(nowMillis);
  line["remote"] = entry.remote;
  line["method"] = entry.method;
  line["path"] = entry.path;
  line["status"] = entry.status;
  line["code"] = entry.code;
  line["user"] = entry.userId;
  // Rounds to three decimals, so 1.23456 is written as 1.235.
  if (entry.millis >= 0) line["ms"] = std::round(entry.millis * 1000) / 1000;
  std::string text = MyTeam::toText(line) + "\n";
  // The text is built before locking, so threads queue only for the write and flush.
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
}
