/*
 * Checks where a setting's value comes from: a stored preference wins, even an empty one, then the
 * text in data/settings.json under the resource roots, and otherwise the result is empty. One test
 * plants its own settings file and lays preferences over it, the other reads the packaged
 * defaults.
 */
#include "game/services/app_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "game/state/run_values.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace {

TEST(AppSettings, APreferenceOverridesThePackagedDefault) {
  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
  TempAssets assets;
  assets.write("data/settings.json", R"({"ip_country_url": "https://geo.example/json", "privacy_url": 3})");
  auto roots = engine::Resources::global().roots();
  // The temporary folder goes in front, so its settings file is found before the packaged one,
  // while the other roots stay available.
  roots.insert(roots.begin(), assets.root());
  engine::Resources::global().setRoots(roots);
  RunState::values.settingDefaults.reset();  // read again from the new roots
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "https://geo.example/json");
  EXPECT_EQ(AppSettings::get(AppSettings::PRIVACY_URL), "") << "a default that is no text is ignored";
  engine::Prefs::global().setString(AppSettings::IP_COUNTRY_URL, "http://127.0.0.1:9/json");
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "http://127.0.0.1:9/json");
  engine::Prefs::global().setString(AppSettings::IP_COUNTRY_URL, "");
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "") << "an empty preference switches the check off";
}

TEST(AppSettings, ThePackagedDefaultsSetNoAddress) {
  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
  for (const char* key : {AppSettings::IP_COUNTRY_URL, AppSettings::PRIVACY_URL, AppSettings::TIME_URL})
    EXPECT_EQ(AppSettings::get(key), "") << key;
}

}  // namespace
