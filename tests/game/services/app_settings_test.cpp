#include "game/services/app_settings.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "support/headless_app.h"

namespace {

TEST(AppSettings, TheDataFoldersFileOverridesThePackagedValues) {
  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "") << "no address is packaged";
  ASSERT_TRUE(engine::Files::writeAtomic(engine::Files::dataPath(AppSettings::FILE_NAME),
                                         R"({"ip_country_url": "https://geo.example/json", "privacy_url": 3})"));
  AppSettings::reset();
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "https://geo.example/json");
  EXPECT_EQ(AppSettings::get(AppSettings::PRIVACY_URL), "") << "a value that is no text is ignored";
}

TEST(AppSettings, AMalformedFileIsIgnoredWhole) {
  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
  ASSERT_TRUE(engine::Files::writeAtomic(engine::Files::dataPath(AppSettings::FILE_NAME), "{\"ip_country_url\": "));
  AppSettings::reset();
  EXPECT_EQ(AppSettings::get(AppSettings::IP_COUNTRY_URL), "");
  AppSettings::set(AppSettings::TIME_URL, "http://time.example/");
  EXPECT_EQ(AppSettings::get(AppSettings::TIME_URL), "http://time.example/");
}

}  // namespace
