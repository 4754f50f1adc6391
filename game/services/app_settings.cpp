/*
 * Looks a setting up in two layers: a stored preference wins, then the packaged default, then an
 * empty text. The packaged table is parsed on first need and kept, while preferences are asked on
 * each call.
 */
#include "game/services/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset_roots.h"
#include "engine/core/prefs.h"
#include "game/services/debug_mgr.h"

const std::map<std::string, std::string>& AppSettings::defaults() {
  if (defaults_) return *defaults_;
  // Filled in before loading, so a missing or broken file leaves an empty table and is not read
  // again on each lookup.
  defaults_.emplace();
  const auto text = engine::AssetRoots::global().text("data/settings");
  if (!text) return *defaults_;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    DebugMgr::LogError("settings: data/settings is not a JSON object; no defaults");
    return *defaults_;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      (*defaults_)[key] = value.get<std::string>();
    else
      DebugMgr::LogError("settings: data/settings: \"" + key + "\" is not a text; ignored");
  }
  return *defaults_;
}

std::string AppSettings::get(const std::string& key) {
  const engine::Prefs& prefs = engine::Prefs::global();
  if (prefs.hasKey(key)) return prefs.getString(key);
  const auto& packaged = defaults();
  auto it = packaged.find(key);
  return it == packaged.end() ? std::string() : it->second;
}

void AppSettings::set(const std::string& key, const std::string& value) { engine::Prefs::global().setString(key, value); }

