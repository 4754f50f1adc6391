/*
 * Checks that the device's region is taken from the locale's country part, or is empty when there
 * are not two letters there, and that an override comes first.
 */
#include "game/services/device_region.h"

#include <gtest/gtest.h>

#include "game/game_session.h"
#include "support/scoped_env.h"

namespace {

TEST(DeviceRegion, TheLocaleNamesTheRegion) {
  const struct {
    const char* locale;
    const char* region;
  } cases[] = {{"en_GB.UTF-8", "GB"}, {"de_DE@euro", "DE"}, {"fr_fr", "FR"}, {"C", ""}, {"POSIX", ""}, {"en_", ""}, {"en_1X", ""}};
  for (const auto& c : cases) EXPECT_EQ(DeviceRegion::fromLocale(c.locale), c.region) << c.locale;
}

TEST(DeviceRegion, TheCommandLineRegionWinsOverTheLocale) {
  // Set before the session and restored when the test ends.
  testing_support::ScopedEnv all("LC_ALL", "it_IT.UTF-8");
  GameSession session;
  EXPECT_EQ(DeviceRegion::current(), "IT");
  DeviceRegion::setOverride("SE");
  EXPECT_EQ(DeviceRegion::current(), "SE");
}

}  // namespace
