/*
 * Turns the packaged JSON into ad units and network settings, or into one error text that says
 * what is wrong. load() fetches the text and passes it to parse(), which reads each field through
 * a Reader and gives up at the first failure. The units are read first because the fallback lists
 * built from them decide which ids the "fill" table may name.
 */
#include "game/services/ads_config.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/asset_roots.h"

namespace {

using Json = nlohmann::ordered_json;

// Longest wait the configuration may ask for, so a typo cannot stall the ads for days.
constexpr float MAX_SECONDS = 24 * 3600;

// Checks one field at a time against the document. Each check writes its output only when the
// value is valid; otherwise it sets the shared error and returns false, so checks can be chained
// with || and stop at the first bad field.
struct Reader {
  const Json& doc;
  std::string& error;

  bool fail(const std::string& field, const std::string& what) {
    error = "\"" + field + "\" " + what;
    return false;
  }
  // An optional unit: a non-empty text when given.
  bool unit(const char* field, std::string& out) {
    auto it = doc.find(field);
    // An absent unit is no error: `out` keeps its empty text, which given() later takes as a role
    // left out.
    if (it == doc.end()) return true;
    if (!it->is_string() || it->get<std::string>().empty()) return fail(field, "is not a unit id");
    out = it->get<std::string>();
    return true;
  }
  bool seconds(const Json& value, const std::string& field, float low, float& out) {
    // Both bounds are inclusive. The type test must come first, since get<double>() throws on a
    // text or an object.
    if (!value.is_number() || value.get<double>() < low || value.get<double>() > MAX_SECONDS)
      return fail(field, low > 0 ? "is missing or not a time of 1 s or more" : "is missing or not a time of 0 s or more");
    out = value.get<float>();
    return true;
  }
  bool seconds(const char* field, float low, float& out) {
    auto it = doc.find(field);
    // A missing field is passed on as a JSON null, which is not a number and so fails the same
    // check as a wrong value.
    return seconds(it == doc.end() ? Json() : *it, field, low, out);
  }
  bool rate(const Json& value, const std::string& field, float& out) {
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
      return fail(field, "is missing or not a share from 0 to 1");
    out = value.get<float>();
    return true;
  }
  bool rate(const char* field, float& out) {
    auto it = doc.find(field);
    return rate(it == doc.end() ? Json() : *it, field, out);
  }
};

// The given units of a kind, in role order.
std::vector<std::string> given(std::initializer_list<const std::string*> roles) {
  // Left-out roles leave no gap: with only rewarded units 1 and 3 given, unit 3 gets index 1.
  std::vector<std::string> list;
  for (const std::string* unit : roles)
    if (!unit->empty()) list.push_back(*unit);
  return list;
}

}  // namespace

float AdNetworkSettings::fillOf(const std::string& unitId) const {
  auto it = fill.find(unitId);
  return it == fill.end() ? defaultFill : it->second;
}

void AdNetworkSettings::overrideFill(float rate) {
  defaultFill = rate;
  // The listed units must change too, because fillOf() prefers their own share to the default.
  for (auto& [unit, share] : fill) share = rate;
}

bool AdsConfig::knows(const std::string& unitId) const {
  // Searches the two fallback lists only, so they must be filled before this is asked; AD_UNIT_ID
  // is in neither.
  const auto& r = units.AndroidRewardedAdIDs;
  const auto& i = units.AndroidIntersitialAdIDs;
  return std::find(r.begin(), r.end(), unitId) != r.end() || std::find(i.begin(), i.end(), unitId) != i.end();
}

std::optional<AdsConfig> AdsConfig::parse(std::string_view json, std::string& error) {
  // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
  const Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Reader read{doc, error};
  AdsConfig config;
  SDKApiConfig& u = config.units;
  if (!read.unit("AndroidRewardedAdID_1", u.AndroidRewardedAdID_1) ||
      !read.unit("AndroidRewardedAdID_2", u.AndroidRewardedAdID_2) ||
      !read.unit("AndroidRewardedAdID_3", u.AndroidRewardedAdID_3) || !read.unit("IntersitialAdId", u.IntersitialAdId) ||
      !read.unit("IntersitialAdId2", u.IntersitialAdId2) || !read.unit("AD_UNIT_ID", u.AD_UNIT_ID))
    return std::nullopt;
  u.AndroidRewardedAdIDs = given({&u.AndroidRewardedAdID_1, &u.AndroidRewardedAdID_2, &u.AndroidRewardedAdID_3});
  u.AndroidIntersitialAdIDs = given({&u.IntersitialAdId, &u.IntersitialAdId2});
  // Each role is optional alone, but a kind needs at least one unit. The error names the first
  // role, though any of the three would do.
  if (u.AndroidRewardedAdIDs.empty()) {
    read.fail("AndroidRewardedAdID_1", "is missing: no rewarded unit is given");
    return std::nullopt;
  }
  if (u.AndroidIntersitialAdIDs.empty()) {
    read.fail("IntersitialAdId", "is missing: no interstitial unit is given");
    return std::nullopt;
  }

  AdNetworkSettings& n = config.network;
  if (!read.seconds("initLatency", 0, n.initLatency)) return std::nullopt;
  auto latency = doc.find("loadLatency");
  if (latency == doc.end() || !latency->is_array() || latency->size() != 2) {
    read.fail("loadLatency", "is missing or not [shortest, longest] in seconds");
    return std::nullopt;
  }
  if (!read.seconds((*latency)[0], "loadLatency[0]", 0, n.loadLatencyMin) ||
      !read.seconds((*latency)[1], "loadLatency[1]", 0, n.loadLatencyMax))
    return std::nullopt;
  // Equal bounds pass and give a fixed latency, such as [2, 2].
  if (n.loadLatencyMax < n.loadLatencyMin) {
    read.fail("loadLatency", "is longest before shortest");
    return std::nullopt;
  }
  if (!read.rate("defaultFill", n.defaultFill)) return std::nullopt;
  // The table is optional; without it each unit uses defaultFill.
  if (auto fill = doc.find("fill"); fill != doc.end()) {
    if (!fill->is_object()) {
      read.fail("fill", "is not an object of unit ids and shares");
      return std::nullopt;
    }
    for (const auto& [unit, share] : fill->items()) {
      const std::string field = "fill." + unit;
      if (!config.knows(unit)) {
        read.fail(field, "names no configured unit");
        return std::nullopt;
      }
      // Indexing creates the entry before the share is checked, but a bad share drops the whole
      // config, so no half-read entry gets out.
      if (!read.rate(share, field, n.fill[unit])) return std::nullopt;
    }
  }
  if (!read.rate("showFailure", n.showFailure) || !read.seconds("adLifetime", 1, n.adLifetime) ||
      !read.seconds("rewardedLength", 1, n.rewardedLength) ||
      !read.seconds("interstitialCloseDelay", 0, n.interstitialCloseDelay))
    return std::nullopt;
  return config;
}

std::optional<AdsConfig> AdsConfig::load(std::string& error) {
  auto text = engine::AssetRoots::global().text(RESOURCE);
  if (!text) {
    error = std::string(RESOURCE) + " is missing";
    return std::nullopt;
  }
  // Kept apart from `error` so that the resource's name can be put in front of the reason.
  std::string why;
  auto config = parse(*text, why);
  if (!config) error = std::string(RESOURCE) + " is unusable: " + why;
  return config;
}
