#pragma once
// The player's statistics: levels won and lost, the win rate, the current
// and best run of won levels, the best combo, the boosters used and the
// coins the levels paid. They live in the preferences store (the save
// records keep their fixed layout) and are updated when a level's result is
// paid: a win or a give-up, and the wallet's coins from a win, a lose popup
// or a result's video.
#include <cstdint>

class PlayerStats {
 public:
  static constexpr const char* WON = "stats_won";
  static constexpr const char* LOST = "stats_lost";
  static constexpr const char* STREAK = "stats_streak";
  static constexpr const char* BEST_STREAK = "stats_best_streak";
  static constexpr const char* BEST_COMBO = "stats_best_combo";
  static constexpr const char* BOOSTERS = "stats_boosters";
  static constexpr const char* COINS = "stats_coins";

  // What one level adds.
  struct Level {
    int32_t longestCombo = 0;  // its longest run of plays without a draw
    int32_t boosters = 0;      // boosters used in it
  };

  int32_t won = 0;
  int32_t lost = 0;
  int32_t streak = 0;
  int32_t bestStreak = 0;
  int32_t bestCombo = 0;
  int32_t boostersUsed = 0;
  int32_t coinsEarned = 0;

  static PlayerStats read();
  static void recordWin(const Level& level);
  static void recordLoss(const Level& level);
  static void addCoins(int32_t coins);
  // Won levels in percent of the levels played, rounded; -1 before the first.
  int32_t winRate() const;

 private:
  void write() const;
  void add(const Level& level);
};
