#include "game/state/const_value.h"

#include "game/state/data_manager.h"

void ConstValue::LoadShopConfig() {
  m_productConfig = ProductConfig::load(shopConfigName(DataManager::GetGameData().curlevel));
}

std::string ConstValue::shopConfigName(int32_t curlevel) {
  int variant = curlevel <= 1900 ? 1 : curlevel <= 2100 ? 2 : curlevel <= 2300 ? 3 : 4;
  return "data/ProductConfig_" + std::to_string(variant);
}
