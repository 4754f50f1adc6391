/*
 * Checks how an ad configuration in JSON becomes unit lists and network settings, and how a bad
 * one is refused. The parsing tests mostly start from baseConfig, change some fields and hand the
 * text to AdsConfig::parse, which gives a config or an error text. The last two tests use
 * AdsConfig::load, which finds the record through the process-wide asset roots, so they swap the
 * roots and put them back before they end.
 */
#include "game/services/ads_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/asset_roots.h"
#include "game/services/ads_fixture.h"
#include "support/temp_assets.h"

namespace {

using ads_test::baseConfig;
using Json = nlohmann::ordered_json;

// Turns the edited document back into text first, so both the JSON reading and the field checks
// run. The error is meant to be read when the result is empty.
std::optional<AdsConfig> parsed(const Json& doc, std::string& error) { return AdsConfig::parse(doc.dump(), error); }

TEST(AdsConfig, ReadsTheUnitsByRoleAndTheNetworksBehaviour) {
  Json doc = baseConfig();
  doc["fill"] = {{"r0", 0.25}, {"i1", 0}};
  std::string error;
  auto config = parsed(doc, error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->units.AndroidRewardedAdIDs, (std::vector<std::string>{"r0", "r1", "r2"}));
  EXPECT_EQ(config->units.AndroidIntersitialAdIDs, (std::vector<std::string>{"i0", "i1"}));
  EXPECT_EQ(config->units.AD_UNIT_ID, "open");
  EXPECT_FLOAT_EQ(config->network.fillOf("r0"), 0.25f);
  EXPECT_FLOAT_EQ(config->network.fillOf("r1"), 1.0f) << "the default";
  EXPECT_FLOAT_EQ(config->network.rewardedLength, 5);
  EXPECT_FLOAT_EQ(config->network.interstitialCloseDelay, 2);
  // A fill of 0 does not remove a unit: i1 never fills but is still known.
  EXPECT_TRUE(config->knows("i1"));
  EXPECT_FALSE(config->knows("open")) << "no screen shows app-open ads";

  // The override replaces both the unit's own fill and the default: r0 goes from 0.25 to 0.5 and
  // r2 from 1 to 0.5.
  config->network.overrideFill(0.5f);
  EXPECT_FLOAT_EQ(config->network.fillOf("r0"), 0.5f);
  EXPECT_FLOAT_EQ(config->network.fillOf("r2"), 0.5f);
}

TEST(AdsConfig, RolesLeftOutAreLeftOutOfTheFallbackLists) {
  Json doc = baseConfig();
  doc.erase("AndroidRewardedAdID_2");
  doc.erase("IntersitialAdId2");
  std::string error;
  auto config = parsed(doc, error);
  ASSERT_TRUE(config) << error;
  // The list closes up without a gap, so r2 moves from index 2 to index 1. An index is a place in
  // the fallback order, not the number in the role's name.
  EXPECT_EQ(config->units.AndroidRewardedAdIDs, (std::vector<std::string>{"r0", "r2"}));
  EXPECT_EQ(config->units.AndroidIntersitialAdIDs, (std::vector<std::string>{"i0"}));
}

TEST(AdsConfig, AnUnusableRecordNamesTheFieldThatIsWrong) {
  struct Case {
    const char* field;
    std::function<void(Json&)> spoil;
  };
  // The cases mark the limits: a fill lies between 0 and 1, loadLatency is a pair with the smaller
  // number first, adLifetime is above 0, and a number written as text is refused. A fault inside a
  // nested value is named by its path, such as fill.r0 or loadLatency[1].
  const Case cases[] = {
      {"AndroidRewardedAdID_1",
       [](Json& d) {
         // Leaving out one rewarded role is allowed, so all three must go before the record is
         // refused; the error then names the first.
         for (const char* role : {"AndroidRewardedAdID_1", "AndroidRewardedAdID_2", "AndroidRewardedAdID_3"}) d.erase(role);
       }},
      {"IntersitialAdId", [](Json& d) { d.erase("IntersitialAdId"), d.erase("IntersitialAdId2"); }},
      {"AndroidRewardedAdID_2", [](Json& d) { d["AndroidRewardedAdID_2"] = 7; }},
      {"AD_UNIT_ID", [](Json& d) { d["AD_UNIT_ID"] = ""; }},
      {"initLatency", [](Json& d) { d["initLatency"] = -1; }},
      {"loadLatency", [](Json& d) { d["loadLatency"] = 1; }},
      {"loadLatency", [](Json& d) { d["loadLatency"] = {3, 1}; }},
      {"loadLatency[1]", [](Json& d) { d["loadLatency"] = {0, "soon"}; }},
      {"defaultFill", [](Json& d) { d["defaultFill"] = 1.5; }},
      {"fill.nowhere", [](Json& d) { d["fill"] = {{"nowhere", 0.5}}; }},
      {"fill.r0", [](Json& d) { d["fill"] = {{"r0", -0.1}}; }},
      {"fill", [](Json& d) { d["fill"] = {0.5}; }},
      {"showFailure", [](Json& d) { d.erase("showFailure"); }},
      {"adLifetime", [](Json& d) { d["adLifetime"] = 0; }},
      {"rewardedLength", [](Json& d) { d["rewardedLength"] = "5"; }},
      {"interstitialCloseDelay", [](Json& d) { d["interstitialCloseDelay"] = 1e9; }},
  };
  for (const Case& c : cases) {
    Json doc = baseConfig();
    c.spoil(doc);
    std::string error;
    EXPECT_FALSE(parsed(doc, error)) << c.field;
    // rfind from position 0 can match only at the start, so the message must begin with the quoted
    // name. The closing quote keeps "fill" from matching an error about "fill.r0".
    EXPECT_EQ(error.rfind(std::string("\"") + c.field + "\"", 0), 0u) << c.field << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(AdsConfig::parse("{\"AndroidRewardedAdID_1\":", error));
  EXPECT_EQ(error, "not a JSON object");
}

TEST(AdsConfig, AMissingRecordSaysSo) {
  TempAssets empty;
  engine::AssetRoots& roots = engine::AssetRoots::global();
  const std::vector<std::string> before = roots.roots();
  // The empty folder becomes the sole root, so no other root can supply the record.
  roots.setRoots({empty.root()});
  std::string error;
  EXPECT_FALSE(AdsConfig::load(error));
  roots.setRoots(before);
  EXPECT_EQ(error, "data/ads is missing");
}

TEST(AdsConfig, ThePackagedRecordIsUsable) {
  engine::AssetRoots& roots = engine::AssetRoots::global();
  const std::vector<std::string> before = roots.roots();
  roots.setRoots({PG_SOURCE_ASSETS});
  std::string error;
  auto config = AdsConfig::load(error);
  // Put back before the ASSERT, which leaves the test on failure and would otherwise let later
  // tests run with these roots.
  roots.setRoots(before);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->units.AndroidRewardedAdIDs.size(), 3u);
  EXPECT_EQ(config->units.AndroidIntersitialAdIDs.size(), 2u);
}

}  // namespace
