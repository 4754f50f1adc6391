#pragma once
// What a booster press costs and how it is paid: an owned booster first,
// else coins. Undo and +5 rise by half their first price with each paid use
// in a level, and stop rising after two; the wild always costs its first price.
#include <cstddef>
#include <cstdint>

// The boosters in the order of their buttons and of the bot's summary.
enum class Booster { Undo = 0, Wild = 1, Add5 = 2 };
constexpr int BOOSTER_KINDS = 3;
inline constexpr Booster ALL_BOOSTERS[BOOSTER_KINDS] = {Booster::Undo, Booster::Wild, Booster::Add5};
// A booster's place in per-booster arrays.
constexpr size_t boosterIndex(Booster kind) { return static_cast<size_t>(kind); }

// Paid uses of undo and +5 are counted up to this; later uses cost as much as the third.
constexpr int32_t RISING_USES = 2;

// The price of the next paid use, given the level's first-use price.
int32_t boosterPrice(Booster kind, int32_t startCost, int32_t paidUses);

enum class BoosterPayment { Owned, Coins, TooPoor };

// Pays one use: an owned booster if there is one, else the price in coins
// when there are enough (and the paid use is counted); TooPoor changes nothing.
BoosterPayment payBooster(Booster kind, int32_t startCost, int32_t& owned, int32_t& coins, int32_t& paidUses);
