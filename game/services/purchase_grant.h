#pragma once
// What a paid purchase gives, as a pure function of its receipt's product,
// the place it was bought from and the run's coin amounts: the live purchase
// and the recovery of one a killed game left open both pay from it, so they
// can never disagree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/product_config.h"
#include "game/state/reward_kinds.h"

// The store's product identifiers.
namespace ProductId {
inline constexpr const char* COINXXS = "coinxxs";
inline constexpr const char* COINXS = "coinxs";
inline constexpr const char* COINS = "coins";
inline constexpr const char* COINM = "coinm";
inline constexpr const char* COINL = "coinl";
inline constexpr const char* COINXL = "coinxl";
inline constexpr const char* WELCOME = "welcome_pack";
inline constexpr const char* LIMITED = "limited_pack";
inline constexpr const char* LUXURY = "luxury_pack";
inline constexpr const char* REMOVEAD = "removead_pack";
inline constexpr const char* REMOVEAD_BIG = "removead_big";
inline constexpr const char* REMOVEAD_SMALL = "removead_small";
inline constexpr const char* FREEPLAY = "freeplay_pack";
inline constexpr const char* ADD5 = "add5_pack";
inline constexpr const char* WILDCARD = "wildcard_pack";
inline constexpr const char* CHRISTMAS = "christmas_pack";
inline constexpr const char* GOLDPASS = "goldpass";
}  // namespace ProductId

// Where a purchase is made (a purchase button's "context").
namespace PurchaseContext {
inline constexpr const char* PAGE = "page";    // the home screen's shop page
inline constexpr const char* POPUP = "popup";  // the shop popup
inline constexpr const char* PACK = "pack";    // an offer pack's popup
}  // namespace PurchaseContext

struct PurchaseGrant {
  RewardList rewards;               // credited in one save, shown by the reward popup
  std::vector<int32_t> packLevels;  // sticker packs, drawn one by one in this order
  bool removeAds = false;           // interstitials stop for good
  bool goldPass = false;            // this month's gold pass
  bool operator==(const PurchaseGrant&) const = default;
};

// The grant of `product` bought in `context` at the amounts of `config`;
// nothing for a product the game does not sell.
std::optional<PurchaseGrant> grantFor(std::string_view product, std::string_view context, const ProductConfig& config);
