#pragma once
// The packaged ad configuration "data/ads": the ad units by role and how the
// local ad network behaves (how long it takes to start and to load, how
// often each unit fills, how often a show fails, how long a loaded ad
// keeps, how long a rewarded video runs and when an interstitial may be
// closed). Unit ids are settings: none is written in the code.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ad units by role; a role left out of the configuration is left out of
// its fallback list, so the chains use the units that are given.
struct SDKApiConfig {
  std::string AndroidRewardedAdID_1;  // rewarded unit 0, the high-value one (tried first)
  std::string AndroidRewardedAdID_2;
  std::string AndroidRewardedAdID_3;
  std::string IntersitialAdId;
  std::string IntersitialAdId2;
  std::string AD_UNIT_ID;  // an app-open unit; no screen shows app-open ads
  std::vector<std::string> AndroidRewardedAdIDs;     // the rewarded units in fallback order
  std::vector<std::string> AndroidIntersitialAdIDs;  // the interstitial units in fallback order
};

struct AdNetworkSettings {
  float initLatency = 0;                 // seconds until the network has started
  float loadLatencyMin = 0;              // a load answers after a time in [min, max]
  float loadLatencyMax = 0;
  float defaultFill = 1;                 // the share of loads that fill, for units not listed
  std::map<std::string, float> fill;     // by unit id
  float showFailure = 0;                 // the share of shows that fail
  float adLifetime = 3600;               // seconds a loaded ad can still be shown
  float rewardedLength = 5;              // seconds a rewarded video runs before it pays
  float interstitialCloseDelay = 2;      // seconds before an interstitial can be closed

  float fillOf(const std::string& unitId) const;
  // Every unit fills at `rate` (--ad-fill).
  void overrideFill(float rate);
};

struct AdsConfig {
  static constexpr const char* RESOURCE = "data/ads";

  SDKApiConfig units;
  AdNetworkSettings network;

  // The JSON object; the error names the field that is missing or wrong.
  static std::optional<AdsConfig> parse(std::string_view json, std::string& error);
  // The packaged record; the error says why it cannot be used.
  static std::optional<AdsConfig> load(std::string& error);
  // True when the id is one of the configured units.
  bool knows(const std::string& unitId) const;
};
