#pragma once
// Coin amounts of the shop's six products and of the offer packs; one of four
// packaged configurations ("data/ProductConfig_1" to "_4") is in force per run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ProductConfig {
 public:
  int32_t coinxxs = 0;
  int32_t coinxs = 0;
  int32_t coins = 0;
  int32_t coinm = 0;
  int32_t coinl = 0;
  int32_t coinxl = 0;
  int32_t luxury_coin = 0;
  int32_t welcome_coin = 0;
  int32_t removead_coin = 0;
  int32_t christmas_coin = 0;
  int32_t limite_coin = 0;

  // The JSON object with one integer per field. Every field must be present
  // (a missing amount would sell a product for nothing); the error tells which is not.
  static std::optional<ProductConfig> parse(std::string_view json, std::string& error);
  // The packaged configuration `resourceName`, e.g. "data/ProductConfig_1"; logs why when it cannot be used.
  static std::optional<ProductConfig> load(const std::string& resourceName);

  bool operator==(const ProductConfig&) const = default;
};
