/*
 * A product id is looked up first in the table of coin products and then in a chain of comparisons
 * for the packs. Amounts come from the given ProductConfig or are fixed here, and no other state
 * is read, so equal arguments give equal grants. Delivery in numbered steps depends on that. The
 * context matters for the coin products alone.
 */
#include "game/services/purchase_grant.h"

namespace {

constexpr int32_t SMALL_PACK = 3;  // 9 stickers
constexpr int32_t BIG_PACK = 4;    // 11 stickers
constexpr int32_t REMOVEAD_PACK_COINS = 15000;

// The six coin products, in the shop's order: their amount and their packs.
struct CoinProduct {
  const char* id;
  // A pointer to member lets the constant table name an amount whose value is read from the config
  // of each call.
  int32_t ProductConfig::*coins;
  int32_t packLevel;
  int32_t packs;
};
constexpr CoinProduct COIN_PRODUCTS[] = {
    {ProductId::COINXXS, &ProductConfig::coinxxs, SMALL_PACK, 1}, {ProductId::COINXS, &ProductConfig::coinxs, SMALL_PACK, 2},
    {ProductId::COINS, &ProductConfig::coins, BIG_PACK, 2},       {ProductId::COINM, &ProductConfig::coinm, BIG_PACK, 4},
    {ProductId::COINL, &ProductConfig::coinl, BIG_PACK, 6},       {ProductId::COINXL, &ProductConfig::coinxl, BIG_PACK, 10},
};

// With "coinxs" from the page this gives its coins, two packs of level 3 and no more ads; from the
// popup it gives the same without the last.
PurchaseGrant coinGrant(const CoinProduct& product, std::string_view context, const ProductConfig& config) {
  PurchaseGrant grant;
  grant.rewards = {{RewardKind::COIN, config.*product.coins}};
  // One entry per pack, so "coinm" gives {4, 4, 4, 4}.
  grant.packLevels.assign(static_cast<size_t>(product.packs), product.packLevel);
  // Bought on the home screen's page, every coin product but the smallest also ends the interstitials.
  grant.removeAds = context == PurchaseContext::PAGE && std::string_view(product.id) != ProductId::COINXXS;
  return grant;
}

std::optional<PurchaseGrant> packGrant(std::string_view product, const ProductConfig& c) {
  using namespace RewardKind;
  const auto packs = [](int32_t level, int32_t n) { return std::vector<int32_t>(static_cast<size_t>(n), level); };
  // The braces here and below fill PurchaseGrant in the order of its fields: rewards, packLevels,
  // removeAds, goldPass. Moving a field in the struct would change what these lines mean; flags
  // left out stay false.
  if (product == ProductId::WELCOME) return PurchaseGrant{{{COIN, c.welcome_coin}}, {}};
  if (product == ProductId::LIMITED)
    return PurchaseGrant{{{COIN, c.limite_coin}, {WILD, 2}, {UNDO, 2}, {ADD5, 2}}, packs(BIG_PACK, 1)};
  if (product == ProductId::LUXURY)
    return PurchaseGrant{{{COIN, c.luxury_coin}, {LIFE, 5}, {WILD, 5}, {UNDO, 10}, {ADD5, 5}}, packs(BIG_PACK, 7), true};
  // This pack pays the fixed 15000 coins, while the removead_coin amount belongs to the
  // REMOVEAD_BIG pack below.
  if (product == ProductId::REMOVEAD) return PurchaseGrant{{{COIN, REMOVEAD_PACK_COINS}}, packs(SMALL_PACK, 1), true};
  if (product == ProductId::REMOVEAD_BIG)
    return PurchaseGrant{{{COIN, c.removead_coin}, {LIFE, 4}, {WILD, 3}, {ADD5, 3}}, {}, true};
  if (product == ProductId::REMOVEAD_SMALL) return PurchaseGrant{{}, {}, true};
  if (product == ProductId::FREEPLAY) return PurchaseGrant{{{LIFE, 20}}, packs(BIG_PACK, 1)};
  if (product == ProductId::ADD5) return PurchaseGrant{{{ADD5, 7}}, {}};
  if (product == ProductId::WILDCARD) return PurchaseGrant{{{WILD, 10}}, {}, true};
  if (product == ProductId::CHRISTMAS)
    return PurchaseGrant{{{COIN, c.christmas_coin}, {WILD, 3}, {UNDO, 10}, {ADD5, 5}}, {}};
  if (product == ProductId::GOLDPASS) return PurchaseGrant{{}, {}, false, true};
  // An unknown product is told apart from a grant with no rewards, such as the gold pass, by
  // having no value at all.
  return std::nullopt;
}

}  // namespace

std::optional<PurchaseGrant> grantFor(std::string_view product, std::string_view context, const ProductConfig& config) {
  for (const CoinProduct& coins : COIN_PRODUCTS)
    if (product == coins.id) return coinGrant(coins, context, config);
  return packGrant(product, config);
}
