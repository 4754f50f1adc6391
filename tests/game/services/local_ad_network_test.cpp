/*
 * Tests LocalAdNetwork, which answers ad loads from a configuration. A load is answered later, in
 * game time, through a callback that gets either an ad or a null pointer with an error text. The
 * tests advance the headless app's clock to let the answers arrive, then check the fill rate, the
 * effect of the seed, and when a loaded ad can still be shown.
 */
#include "game/services/local_ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/ads_fixture.h"
#include "support/headless_app.h"

namespace {

using ads_test::baseConfig;

// The edited document is dumped and parsed again, so it passes the parser's own checks. A refused
// one fails the test but does not stop it: the caller gets a default AdsConfig.
AdsConfig config(const nlohmann::ordered_json& doc) {
  std::string error;
  auto parsed = AdsConfig::parse(doc.dump(), error);
  EXPECT_TRUE(parsed) << error;
  return parsed.value_or(AdsConfig{});
}

struct Answer {
  bool filled = false;
  std::string error;
  double at = 0;
};

class LocalNetwork : public ::testing::Test {
 protected:
  LocalNetwork() : owner(app.root().add<engine::Node>("owner")) {}
  // The answers of `loads` loads of `unit`, in the order they came.
  std::vector<Answer> load(LocalAdNetwork& network, const std::string& unit, int loads) {
    // The callbacks share ownership of the list, so it lives as long as an answer may still be
    // written to it.
    auto answers = std::make_shared<std::vector<Answer>>();
    for (int i = 0; i < loads; ++i)
      network.load(AdKind::Rewarded, unit, [this, answers](std::shared_ptr<LoadedAd> ad, const std::string& error) {
        answers->push_back({ad != nullptr, error, app.app().gameTime()});
      });
    app.advance(5);
    return *answers;
  }
  HeadlessApp app;
  engine::Node* owner;
};

TEST_F(LocalNetwork, AnIdThatIsNoConfiguredUnitNeverFills) {
  LocalAdNetwork network(config(baseConfig()), owner, 1);
  const auto answers = load(network, "somewhere-else", 3);
  ASSERT_EQ(answers.size(), 3u);
  for (const Answer& a : answers) {
    EXPECT_FALSE(a.filled);
    EXPECT_EQ(a.error, "unknown ad unit \"somewhere-else\"");
  }
}

TEST_F(LocalNetwork, LoadsFillAtTheirRateAfterTheirLatencyAndASeedReplaysThem) {
  auto doc = baseConfig();
  doc["loadLatency"] = {0.5, 1.5};
  doc["fill"] = {{"r1", 0.5}};
  std::vector<bool> fills[3];
  const uint64_t seeds[] = {9, 9, 10};
  for (int run = 0; run < 3; ++run) {
    LocalAdNetwork network(config(doc), owner, seeds[run]);
    const double asked = app.app().gameTime();
    for (const Answer& a : load(network, "r1", 60)) {
      fills[run].push_back(a.filled);
      EXPECT_GE(a.at - asked, 0.5 - 1e-6);
      // Answers arrive on frames, so one due at 1.5 s may be seen up to a frame of 1/60 s later.
      EXPECT_LE(a.at - asked, 1.5 + 1.0 / 60);
    }
  }
  ASSERT_EQ(fills[0].size(), 60u);
  const auto filled = std::count(fills[0].begin(), fills[0].end(), true);
  // At a rate of 0.5, 60 loads fill about 30 times with a standard deviation of about 3.9, so both
  // bounds lie nearly four deviations out.
  EXPECT_GT(filled, 15);
  EXPECT_LT(filled, 45);
  EXPECT_EQ(fills[0], fills[1]) << "the same seed fills the same loads";
  EXPECT_NE(fills[0], fills[2]);
}

TEST_F(LocalNetwork, AFilledAdKeepsForItsLifetimeAndShowsOnce) {
  auto doc = baseConfig();
  doc["adLifetime"] = 10;
  LocalAdNetwork network(config(doc), owner, 1);
  std::shared_ptr<LoadedAd> ad;
  network.load(AdKind::Interstitial, "i0", [&](std::shared_ptr<LoadedAd> filled, const std::string&) { ad = filled; });
  app.advance(1.1f);
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->kind(), AdKind::Interstitial);
  // 10.9 s have now passed since the load was asked for, yet the ad can still show: its ten
  // seconds run from the fill, not from the request.
  app.advance(9.8f);
  EXPECT_TRUE(ad->canShow());
  int opened = 0;
  ad->events.opened = [&] { ++opened; };
  ad->show(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ad->canShow()) << "shown once";
  std::shared_ptr<LoadedAd> late;
  network.load(AdKind::Interstitial, "i0", [&](std::shared_ptr<LoadedAd> filled, const std::string&) { late = filled; });
  // The wait has to cover both the load and the ten seconds of life that follow it.
  app.advance(11.1f);
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(late->canShow()) << "stale after ten seconds";
  std::string failure;
  late->events.failedToShow = [&](const std::string& message) { failure = message; };
  late->show(nullptr);
  // The failure is read after a frame has run, while the opened event above was counted as soon as
  // show returned.
  app.advanceFrames(1);
  EXPECT_EQ(failure, "the ad is not ready");
}

}  // namespace
