#pragma once
// The treasure event's calendar and its exchange: the event runs 28 days of
// every 30 counted from 1 January 2022 (days 28 and 29 of a cycle are its
// end, when the balloons left are settled), and one exchange pays an item's
// rewards and spends its price.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/features/treasure/treasure_config.h"
#include "game/frame/sticker_packs.h"
#include "game/state/reward_kinds.h"

namespace TreasureRules {

inline constexpr int32_t EVENT_DAYS = 28;
inline constexpr int32_t CYCLE_DAYS = 30;
inline constexpr int32_t COINS_PER_DIAMOND = 20;
// The event's cycle kept across runs, so a store left from an older cycle is settled.
inline constexpr const char* ROUND_PREF = "treasure_round";

struct Window {
  bool running = false;
  int32_t round = -1;  // the cycle since 1 January 2022 (-1 before it)
  int32_t day = 0;     // the day within the cycle, 0 to 29
};
Window windowOn(const engine::DateTime& date);
// The days the event has left: "28 days" on its first day, "1 days" on its last.
std::string daysText(int32_t day);

// What one exchange paid, credited and saved already.
struct Payout {
  RewardList resources;             // reward kinds and amounts
  std::vector<StickerPack> packs;   // drawn into the album
  int32_t discountSeconds = 0;      // added to the discounted-start window
};
// Pays every reward of `item` (the player record, then the album), then in
// one save of the timers spends its price, counts it and adds its discounted
// starts; nothing when the balloons do not reach its price or it is at its limit.
std::optional<Payout> exchange(const TereasureCofig& item);
// Times `id` was exchanged in this event.
int32_t exchanged(int32_t id);

}  // namespace TreasureRules
