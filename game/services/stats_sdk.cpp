/*
 * Sends each statistics event to the debug log and to AnalyticsLog, and opens the store page. The
 * level hooks go through levelEvent into the Event overload with a parameter, so they are recorded
 * like any other event.
 */
#include "game/services/stats_sdk.h"

#include <string>

#include "engine/open_url.h"
#include "game/services/analytics_log.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"

namespace {

// The level is written as text under the name "level": StartLevel(12) logs "stats: start
// level=12".
void levelEvent(const char* event, int32_t level) { StatsSdk::Event(event, "level", std::to_string(level)); }

}  // namespace

void StatsSdk::Init() { DebugMgr::Log("stats: started"); }

void StatsSdk::StartLevel(int32_t level) { levelEvent("start", level); }

void StatsSdk::FinishLevel(int32_t level) { levelEvent("success", level); }

void StatsSdk::FailLevel(int32_t level) { levelEvent("fail", level); }

void StatsSdk::Event(const std::string& eventName, const std::string& paramName, const std::string& value) {
  DebugMgr::Log("stats: " + eventName + " " + paramName + "=" + value);
  AnalyticsLog::write(AnalyticsLog::Kind::Stats, eventName, {{paramName, value}});
}

void StatsSdk::Event(const std::string& eventName) {
  DebugMgr::Log("stats: " + eventName);
  AnalyticsLog::write(AnalyticsLog::Kind::Stats, eventName);
}

// An empty setting ends here with a log line, so the browser is never given an empty address.
void StatsSdk::openAPPinMarket() {
  const std::string page = AppSettings::get(AppSettings::STORE_URL);
  if (page.empty()) {
    DebugMgr::Log("store page: no store_url is set");
    return;
  }
  engine::openUrl(page);
}
