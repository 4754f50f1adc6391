#include "game/services/stats_sdk.h"

#include <string>

#include "engine/open_url.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"

void StatsSdk::Init() { DebugMgr::Log("stats: started"); }

void StatsSdk::StartLevel(int32_t level) { DebugMgr::Log("stats: start level=" + std::to_string(level)); }

void StatsSdk::FinishLevel(int32_t level) { DebugMgr::Log("stats: success level=" + std::to_string(level)); }

void StatsSdk::FailLevel(int32_t level) { DebugMgr::Log("stats: fail level=" + std::to_string(level)); }

void StatsSdk::Event(const std::string& name) { DebugMgr::Log("stats: event " + name); }

void StatsSdk::openAPPinMarket() {
  const std::string page = AppSettings::get(AppSettings::STORE_URL);
  if (page.empty()) {
    DebugMgr::Log("store page: no store_url is set");
    return;
  }
  engine::openUrl(page);
}
