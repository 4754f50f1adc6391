/*
 * Picks the shop configuration by level and keeps its name and loaded content in the run's shared
 * state, where the name also records which attempts were already made.
 */
#include "game/state/const_value.h"

#include "engine/core/log.h"
#include "game/state/data_manager.h"

void ConstValue::LoadShopConfig() {
  productConfigName = shopConfigName(DataManager::GetGameData().curlevel);
  m_productConfig = ProductConfig::load(productConfigName);
}

const ProductConfig* ConstValue::shopConfig() {
  if (!m_productConfig && productConfigName.empty()) LoadShopConfig();
  // Once the name is the fallback's, a failed load is not repeated on later calls.
  if (!m_productConfig && productConfigName != FALLBACK_SHOP_CONFIG) {
    engine::log::error("shop configuration: " + productConfigName + " cannot be used; falling back to " +
                       FALLBACK_SHOP_CONFIG);
    productConfigName = FALLBACK_SHOP_CONFIG;
    m_productConfig = ProductConfig::load(productConfigName);
  }
  // Points into the run's state, so a later load changes what the caller holds.
  return m_productConfig ? &*m_productConfig : nullptr;
}

std::string ConstValue::shopConfigName(int32_t curlevel) {
  // Bounds are inclusive: 1900 gives 1, 1901 gives 2.
  int variant = curlevel <= 1900 ? 1 : curlevel <= 2100 ? 2 : curlevel <= 2300 ? 3 : 4;
  return "data/ProductConfig_" + std::to_string(variant);
}
