/*
 * Passes analytics events and user properties to AnalyticsLog once initServices has found that log
 * open, and drops them before that. The cloud side here only keeps a dirty flag and, when signed
 * in, writes a log line on a save. The flags live in RunState::values, where other services read
 * and change them.
 */
#include "game/services/cloud_services.h"

#include "engine/scheduler.h"
#include "game/services/analytics_log.h"
#include "game/services/debug_mgr.h"
#include "game/services/user_event_sdk.h"

void CloudServices::AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue) {
  const std::string value = std::to_string(paramValue);
  DebugMgr::Log("analytics: " + name + " " + paramName + "=" + value);
  if (servicesInitialized) AnalyticsLog::write(AnalyticsLog::Kind::Event, name, {{paramName, value}});
}

void CloudServices::AnalyticsEvent(const std::string& name) {
  DebugMgr::Log("analytics: " + name);
  if (servicesInitialized) AnalyticsLog::write(AnalyticsLog::Kind::Event, name);
}

void CloudServices::SetUserProperty(const std::string& name, const std::string& value) {
  if (servicesInitialized) AnalyticsLog::write(AnalyticsLog::Kind::Property, name, {{"value", value}});
}

void CloudServices::initServices() {
  DebugMgr::Log("cloud services: checking the analytics service");
  // Deferred and tied to no node, so servicesInitialized is still false when initServices returns.
  engine::Scheduler::global().after(nullptr, 0, [] {
    const std::string problem = RunState::values.dryRun            ? "a test run keeps no event log"
                                : !AnalyticsLog::Instance().isOpen() ? AnalyticsLog::Instance().openError()
                                                                     : "";
    if (!problem.empty()) {
      DebugMgr::LogError("cloud services: the analytics service is not available: " + problem);
      return;
    }
    // Set before the two calls below, because events and properties are dropped while it is false.
    servicesInitialized = true;
    UserEventSdk::SetIsNewUser();
    UserEventSdk::UserFirstDay3Start();
    DebugMgr::Log("cloud services: the analytics service is ready");
  });
}

// Starts no upload; CloudSync::send clears the flag when it gathers the records.
void CloudServices::MarkDirty() { RunState::values.cloudDirty = true; }

void CloudServices::CloudSaveData() {
  if (!socialLogin) return;
  DebugMgr::Log("cloud save: no cloud database on this platform");
}
