/*
 * Keeps the player's balances behind one path: a change goes through apply, which clamps it and
 * returns the difference really made, then the record is saved, then announce reports that
 * difference. CoinsEarned listeners therefore run after the save was attempted. The returned
 * difference, not the requested amount, feeds the statistics and the event.
 */
#include "game/frame/wallet.h"

#include <string>
#include <utility>
#include <vector>

#include "game/frame/game_events.h"
#include "game/frame/player_stats.h"
#include "game/services/cloud_services.h"
#include "game/state/data_manager.h"

namespace {

// Returns a reference into the loaded record, so writing to it changes the save data directly. The
// cast holds because the first five Currency values equal the reward kind numbers.
int32_t& field(Currency currency) {
  GameData& data = DataManager::GetGameData();
  if (currency == Currency::Star) return data.stars;
  if (currency == Currency::Flower) return data.flowerNum;
  return *Rewards::field(data, static_cast<int32_t>(currency));
}

// The coins a level's result pays count in the statistics.
bool levelEarnings(WalletSource source) {
  return source == WalletSource::LevelWin || source == WalletSource::LevelLose || source == WalletSource::ResultVideo;
}

bool isRewardKind(int32_t kind) { return kind >= RewardKind::COIN && kind <= RewardKind::ADD5; }

}  // namespace

std::string_view walletSourceName(WalletSource source) {
  switch (source) {
    case WalletSource::LevelWin:
      return "level_win";
    case WalletSource::LevelLose:
      return "level_lose";
    case WalletSource::ResultVideo:
      return "result_video";
    case WalletSource::LevelStart:
      return "level_start";
    case WalletSource::Booster:
      return "booster";
    case WalletSource::Meter:
      return "meter";
    case WalletSource::Reward:
      return "reward";
    case WalletSource::Mission:
      return "mission";
    case WalletSource::MapReward:
      return "map_reward";
    case WalletSource::Chest:
      return "chest";
    case WalletSource::Tutorial:
      return "tutorial";
    case WalletSource::Harvest:
      return "harvest";
    case WalletSource::Spin:
      return "spin";
    case WalletSource::Team:
      return "team";
    case WalletSource::Pass:
      return "pass";
    case WalletSource::Treasure:
      return "treasure";
    case WalletSource::Purchase:
      return "purchase";
    case WalletSource::Code:
      return "code";
    case WalletSource::Challenge:
      return "challenge";
    case WalletSource::Test:
      // Test shares the fallback below; with no default label, compilers can warn when a new
      // source lacks a name.
      break;
  }
  return "test";
}

int32_t Wallet::balance(Currency currency) { return field(currency); }

bool Wallet::credit(Currency currency, int32_t amount, WalletSource source) {
  // The sum is made in 64 bits so it cannot overflow before the clamp: 2,147,483,000 plus 1,000 is
  // held at 2,147,483,647, and delta is 647.
  const int32_t delta = apply(currency, int64_t{field(currency)} + amount);
  const bool saved = DataManager::SetGameData();
  announce(currency, delta, source);
  return saved;
}

bool Wallet::spend(Currency currency, int32_t amount, WalletSource source) {
  // A negative amount is refused because subtracting it would add to the balance; spending the
  // exact balance is allowed and leaves 0.
  if (amount < 0 || field(currency) < amount) return false;
  const int32_t delta = apply(currency, int64_t{field(currency)} - amount);
  DataManager::SetGameData();
  announce(currency, delta, source);
  return true;
}

bool Wallet::creditReward(int32_t kind, int32_t amount, WalletSource source) {
  if (!isRewardKind(kind)) return false;
  return credit(static_cast<Currency>(kind), amount, source);
}

bool Wallet::creditAll(const RewardList& rewards, WalletSource source) {
  std::vector<std::pair<Currency, int32_t>> deltas;
  for (const auto& [kind, amount] : rewards) {
    if (!isRewardKind(kind)) continue;
    const auto currency = static_cast<Currency>(kind);
    // Entries apply in list order, so a kind listed twice adds up and keeps two deltas. They are
    // announced only after the single save.
    deltas.emplace_back(currency, apply(currency, int64_t{field(currency)} + amount));
  }
  const bool saved = DataManager::SetGameData();
  for (const auto& [currency, delta] : deltas) announce(currency, delta, source);
  return saved;
}

void Wallet::set(Currency currency, int32_t amount, WalletSource source) {
  // Raising coins from 500 to 800 gives a delta of 300, which is announced like earned coins;
  // lowering them announces nothing.
  const int32_t delta = apply(currency, amount);
  DataManager::SetGameData();
  announce(currency, delta, source);
}

int32_t Wallet::apply(Currency currency, int64_t value) {
  int32_t& balance = field(currency);
  const int32_t before = balance;
  balance = Rewards::clampedBalance(value);
  if (balance != before) CloudServices::MarkDirty();
  return balance - before;
}

void Wallet::announce(Currency currency, int32_t delta, WalletSource source) {
  if (currency != Currency::Coin || delta <= 0) return;
  if (levelEarnings(source)) PlayerStats::addCoins(delta);
  GameEvents::publish(events::CoinsEarned{delta, std::string(walletSourceName(source))});
}
