#pragma once
// The one place where the player's balances change: coins, lives, the three
// boosters, the star chest's stars and the garden's flowers. A credit or a
// spend clamps the balance into 0..INT32_MAX, counts level earnings in the
// statistics, marks the cloud copy out of date, saves the record before it
// returns (so a payout the player sees is already on disk), then publishes
// CoinsEarned for coins that came in. Screens and features never touch a
// balance field themselves.
#include <cstdint>
#include <string_view>

#include "game/state/reward_kinds.h"

// What the wallet keeps. The first five are the reward kinds, by their numbers.
enum class Currency : int32_t { Coin = 0, Life = 1, Wild = 2, Undo = 3, Add5 = 4, Star = 5, Flower = 6 };

// Where a change comes from (logs, analytics, statistics).
enum class WalletSource {
  LevelWin,     // the win popup
  LevelLose,    // the lose popup
  ResultVideo,  // a result popup's coins video
  LevelStart,   // a level start paid without a life
  Booster,      // a booster press
  Meter,        // the combo meter and coin cards on the table
  Reward,       // a reward popup (features' payouts)
  Mission,      // a daily mission's own gift (the third slot's life)
  MapReward,    // a level button's reward on the map
  Chest,        // the star chest and the chest popups
  Tutorial,     // the home tutorial's starting gift
  Harvest,      // the harvest garden's collections
  Spin,         // the spin wheel
  Team,         // a team's price and the team's gifts
  Pass,         // the season pass's rewards
  Treasure,     // the treasure event's exchanges and its settlement
  Purchase,     // a store purchase's delivery
  Code,         // a redeem code
  Challenge,    // a challenge level's fee and the challenge pages' gifts
  Test,         // the command line (--coins) and developer tools
};
// The source's name in log lines ("level_win").
std::string_view walletSourceName(WalletSource source);

class Wallet {
 public:
  static int32_t balance(Currency currency);
  // Adds `amount` (held at INT32_MAX); false when the record could not be saved.
  static bool credit(Currency currency, int32_t amount, WalletSource source);
  // Takes `amount` when the balance has it; false (and nothing changes) when not.
  static bool spend(Currency currency, int32_t amount, WalletSource source);
  // A reward kind (0-4); false for a kind that credits nothing.
  static bool creditReward(int32_t kind, int32_t amount, WalletSource source);
  // Every entry of a reward list, saved once; false when the record could not be saved.
  static bool creditAll(const RewardList& rewards, WalletSource source);
  // Sets a balance outright (the command line's --coins, tests).
  static void set(Currency currency, int32_t amount, WalletSource source);

 private:
  // Sets the balance to `value` (clamped); the change it made.
  static int32_t apply(Currency currency, int64_t value);
  // Coins that came in: the statistics (for a level's earnings) and CoinsEarned.
  static void announce(Currency currency, int32_t delta, WalletSource source);
};
