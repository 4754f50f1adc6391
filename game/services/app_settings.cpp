#include "game/services/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/asset_roots.h"
#include "engine/files.h"
#include "game/services/debug_mgr.h"

void AppSettings::read(std::map<std::string, std::string>& into, const std::string& text, const std::string& from) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    DebugMgr::LogError("settings: " + from + " is not a JSON object; its values are ignored");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      into[key] = value.get<std::string>();
    else
      DebugMgr::LogError("settings: " + from + ": \"" + key + "\" is not a text; ignored");
  }
}

std::map<std::string, std::string>& AppSettings::values() {
  if (values_) return *values_;
  values_.emplace();
  if (auto packaged = engine::AssetRoots::global().text("data/settings")) read(*values_, *packaged, "data/settings");
  const std::string local = engine::Files::dataPath(FILE_NAME);
  if (engine::Files::exists(local))
    if (auto text = engine::Files::readAll(local)) read(*values_, *text, local);
  return *values_;
}

std::string AppSettings::get(const std::string& key) {
  auto& all = values();
  auto it = all.find(key);
  return it == all.end() ? std::string() : it->second;
}

void AppSettings::set(const std::string& key, const std::string& value) { values()[key] = value; }

void AppSettings::reset() { values_.reset(); }
