/*
 * Reads the shop's coin amounts from a packaged JSON text. load fetches the text by resource name
 * and passes it to parse, which walks one table of keys and stops at the first bad entry. A caller
 * therefore gets a full configuration or nullopt, with the reason logged by load.
 */
#include "game/state/product_config.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/asset_roots.h"
#include "engine/core/log.h"

namespace {

// A new amount needs a row here as well as its member; without one it would stay 0 and parse would
// not complain.
constexpr std::pair<const char*, int32_t ProductConfig::*> FIELDS[] = {
    {"coinxxs", &ProductConfig::coinxxs},
    {"coinxs", &ProductConfig::coinxs},
    {"coins", &ProductConfig::coins},
    {"coinm", &ProductConfig::coinm},
    {"coinl", &ProductConfig::coinl},
    {"coinxl", &ProductConfig::coinxl},
    {"luxury_coin", &ProductConfig::luxury_coin},
    {"welcome_coin", &ProductConfig::welcome_coin},
    {"removead_coin", &ProductConfig::removead_coin},
    {"christmas_coin", &ProductConfig::christmas_coin},
    {"limite_coin", &ProductConfig::limite_coin},
};

}  // namespace

std::optional<ProductConfig> ProductConfig::parse(std::string_view json, std::string& error) {
  // With false as the third argument, malformed text gives a discarded value instead of an
  // exception.
  auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  ProductConfig config;
  for (const auto& [key, member] : FIELDS) {
    auto found = doc.find(key);
    // Tested before get, which would narrow silently: 3000000000 exceeds 2147483647 and is
    // refused, as is 2.5.
    if (found == doc.end() || !found->is_number_integer() || *found < 0 ||
        *found > std::numeric_limits<int32_t>::max()) {
      error = std::string("\"") + key + "\" is missing or not a coin amount";
      return std::nullopt;
    }
    config.*member = found->get<int32_t>();
  }
  return config;
}

std::optional<ProductConfig> ProductConfig::load(const std::string& resourceName) {
  auto text = engine::AssetRoots::global().text(resourceName);
  if (!text) {
    engine::log::error("shop configuration " + resourceName + " is missing");
    return std::nullopt;
  }
  std::string error;
  auto config = parse(*text, error);
  if (!config) engine::log::error("shop configuration " + resourceName + " is unusable: " + error);
  return config;
}
