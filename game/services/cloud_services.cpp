#include "game/services/cloud_services.h"

#include "game/services/debug_mgr.h"

void CloudServices::AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue) {
  DebugMgr::Log("analytics: " + name + " " + paramName + "=" + std::to_string(paramValue));
}

void CloudServices::initServices() { DebugMgr::Log("cloud services: started (none connected on this platform)"); }

void CloudServices::MarkDirty() { RunState::values.cloudDirty = true; }

void CloudServices::CloudSaveData() {
  if (!socialLogin) return;
  DebugMgr::Log("cloud save: no cloud database on this platform");
}
