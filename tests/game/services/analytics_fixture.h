#pragma once
// The game headless on a data folder kept across restarts, with the event log
// read back as parsed records: start() is one start of the game (a new run on
// the same files, the analytics service started and ready a frame later).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/services/analytics_log.h"
#include "game/services/cloud_services.h"
#include "game/services/ip_utils.h"
#include "support/headless_app.h"
#include "support/scratch_dir.h"

namespace analytics_test {

inline const engine::DateTime FIRST_START = engine::DateTime::fromDate(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Local);

// Every line of a log file parsed; a line that is no JSON is a null record.
inline std::vector<nlohmann::ordered_json> readRecords(const std::string& path) {
  std::vector<nlohmann::ordered_json> records;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
  return records;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  engine::log::ScopedQuiet quiet;
  testing_support::ScratchDir data;
  std::unique_ptr<HeadlessApp> app;

  // A run of the game at `at` on the kept folder, with these preferences set
  // before anything reads them.
  void open(engine::DateTime at = FIRST_START, const std::vector<std::pair<std::string, std::string>>& prefs = {}) {
    app.reset();
    app = std::make_unique<HeadlessApp>(HeadlessOptions{.start = at, .dataDir = data.path()});
    for (const auto& [key, value] : prefs) engine::Prefs::global().setString(key, value);
  }
  // open(), then the analytics service started (with or without attribution) and ready.
  void start(engine::DateTime at = FIRST_START, bool attribution = false,
             const std::vector<std::pair<std::string, std::string>>& prefs = {}) {
    open(at, prefs);
    IPUtils::Instance().hasInitAttribution = attribution;
    CloudServices::initServices();
    app->advanceFrames(1);
  }

  std::string logPath() const { return data / AnalyticsLog::FILE_NAME; }
  std::vector<nlohmann::ordered_json> records() const { return readRecords(logPath()); }
  // The records of one kind, as "name" or "name:param=value" texts in file order.
  std::vector<std::string> named(const std::string& kind) const {
    std::vector<std::string> names;
    for (const auto& record : records()) {
      if (!record.is_object() || record["kind"] != kind) continue;
      std::string text = record["name"].get<std::string>();
      for (const auto& [key, value] : record["params"].items()) text += ":" + key + "=" + value.get<std::string>();
      names.push_back(text);
    }
    return names;
  }
};

}  // namespace analytics_test
