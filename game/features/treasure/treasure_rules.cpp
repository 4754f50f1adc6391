/*
 * Turns a date into a position in the repeating event cycle, and exchanges balloons for an item's
 * rewards. An exchange checks price and limit, sorts the rewards by kind, pays them, then spends
 * the price and saves. Balloons and exchange counts live in the shared TimeInfo record, whose
 * treasureData must be set before exchange() or exchanged() is called.
 */
#include "game/features/treasure/treasure_rules.h"

#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/state/time_manger.h"

namespace TreasureRules {

Window windowOn(const engine::DateTime& date) {
  const int days = Utils::ContnueTime(date, 2022, 1, 1);
  // A date before the start gives the default window, not running and round -1; the remainder
  // below would otherwise be negative.
  if (days < 0) return {};
  const int32_t day = days % CYCLE_DAYS;
  // 59 days after the start is day 29 of round 1, so not running; 60 days after is day 0 of round
  // 2, running again.
  return {day < EVENT_DAYS, days / CYCLE_DAYS, day};
}

std::string daysText(int32_t day) { return std::to_string(EVENT_DAYS - day) + " days"; }

int32_t exchanged(int32_t id) {
  const TreasureData& treasure = *TimeManger::GetTimeInfo().treasureData;
  if (!treasure.exchangeDict) return 0;
  auto it = treasure.exchangeDict->find(id);
  return it == treasure.exchangeDict->end() ? 0 : it->second;
}

std::optional<Payout> exchange(const TereasureCofig& item) {
  TimeInfo& info = TimeManger::GetTimeInfo();
  TreasureData& treasure = *info.treasureData;
  // Both tests come before any payout, so a refused exchange changes nothing.
  if (treasure.diamondNum < item.price || exchanged(item.id) >= item.limit) return std::nullopt;
  Payout payout;
  std::vector<int32_t> packLevels;
  for (const TreasureReward& reward : item.reward) {
    // Discount codes are an open range from this value up, so they are taken out before decode()
    // sees them.
    if (reward.type >= Rewards::DISCOUNT_CODE_FROM) {
      payout.discountSeconds += Rewards::DISCOUNT_CODE_SECONDS;
      continue;
    }
    const Rewards::Code decoded = Rewards::decode(reward.type);
    if (decoded.type == Rewards::Code::Type::Kind) payout.resources.emplace_back(decoded.value, reward.num);
    // One entry per pack: a reward of 3 packs of level 1 appends 1, 1, 1.
    if (decoded.type == Rewards::Code::Type::StickerPack) packLevels.insert(packLevels.end(), static_cast<size_t>(reward.num), decoded.value);
  }
  if (!payout.resources.empty()) Wallet::creditAll(payout.resources, WalletSource::Treasure);
  payout.packs = StickerPacks::drawAll(packLevels);
  if (payout.discountSeconds > 0) TimeManger::SetCostOffUnlimit(payout.discountSeconds);
  treasure.diamondNum -= item.price;
  // The dictionary is optional and is created by the first exchange; until then exchanged() counts
  // 0.
  if (!treasure.exchangeDict) treasure.exchangeDict = std::map<int32_t, int32_t>{};
  (*treasure.exchangeDict)[item.id] += 1;
  TimeManger::SetTimeInfo();
  return payout;
}

}  // namespace TreasureRules
