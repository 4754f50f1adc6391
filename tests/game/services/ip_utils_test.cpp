/*
 * Tests the country check of IPUtils: classifyAnswer turns a JSON body into 1 for an excluded
 * country, 2 for a normal one and 0 for no usable answer, and GetWANIpStr fetches such a body from
 * the configured address and stores the verdict in the preferences. The requests go to a loopback
 * server, and the fixture runs frames until the completion callback fires.
 */
#include "game/services/ip_utils.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/services/app_settings.h"
#include "support/headless_app.h"
#include "support/loopback_server.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::reply;

// Only a string of two capital letters under "countryCode" counts: "gb", "GBR" and the number 7
// all give 0, and so does "GB" under another key.
TEST(IPUtils, AnAnswerIsAnExcludedCountryANormalOneOrNone) {
  const struct {
    const char* body;
    int verdict;
  } cases[] = {
      {R"({"status":"success","countryCode":"IN"})", 1}, {R"({"countryCode":"TH"})", 1},
      {R"({"countryCode":"GB"})", 2},                    {R"({"countryCode":"gb"})", 0},
      {R"({"countryCode":"GBR"})", 0},                   {R"({"countryCode":7})", 0},
      {R"({"country":"GB"})", 0},                        {"not json", 0},
      {"[]", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IPUtils::classifyAnswer(c.body), c.verdict) << c.body;
}

class IPCheck : public ::testing::Test {
 protected:
  // Runs frames (the HTTP client is polled by them) until the check ends, for at most 3 s of real time.
  bool runCheck() {
    bool done = false;
    IPUtils::Instance().GetWANIpStr(app.app().root().find("Persistent"), [&] { done = true; });
    // The limit is on the real clock because the sockets answer in real time, however fast the
    // frames run. Passing it returns false, so a check that never ends fails the test instead of
    // hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done && std::chrono::steady_clock::now() < deadline) app.advanceFrames(1);
    return done;
  }
  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
};

TEST_F(IPCheck, TheFirstAnswerIsStoredAsExcludedOrNormal) {
  const struct {
    const char* country;
    int stored;
  } cases[] = {{"BR", 1}, {"DE", 2}};
  for (const auto& c : cases) {
    // The verdict of the case before is deleted, so the value read below comes from this case's
    // own request.
    engine::Prefs::global().deleteKey(IPUtils::EXCLUDE_COUNTRY);
    const std::string body = std::string(R"({"countryCode":")") + c.country + "\"}";
    LoopbackServer server(reply("200 OK", body));
    AppSettings::set(AppSettings::IP_COUNTRY_URL, server.url("/json"));
    ASSERT_TRUE(runCheck());
    EXPECT_EQ(engine::Prefs::global().getInt(IPUtils::EXCLUDE_COUNTRY), c.stored) << c.country;
  }
}

TEST_F(IPCheck, NoAddressOrAFailedRequestEndsTheCheckWithNothingStored) {
  AppSettings::set(AppSettings::IP_COUNTRY_URL, "");
  EXPECT_TRUE(runCheck()) << "without an address the check ends at once";
  LoopbackServer refusing(reply("503 Service Unavailable", ""));
  AppSettings::set(AppSettings::IP_COUNTRY_URL, refusing.url("/json"));
  // A true result means the callback fires after a failed request too, so a caller waiting on it
  // can go on.
  EXPECT_TRUE(runCheck());
  EXPECT_FALSE(engine::Prefs::global().hasKey(IPUtils::EXCLUDE_COUNTRY)) << "tried again at the next start";
}

}  // namespace
