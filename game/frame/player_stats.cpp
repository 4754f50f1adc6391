/*
 * Keeps the player's counters in the preferences store, with no copy held between calls. Each
 * recording call reads the whole set, changes what the event touches and writes the whole set
 * back, so read() and write() are the two ends of every update. Negative stored values are lifted
 * to zero on the way in.
 */
#include "game/frame/player_stats.h"

#include <algorithm>
#include <limits>

#include "engine/core/prefs.h"
#include "game/state/run_values.h"

namespace {

// Counters hold at the largest int rather than wrapping.
int32_t plus(int32_t count, int64_t more) {
  // The sum is made in 64 bits, so 2147483647 plus 1 stays at 2147483647 instead of overflowing,
  // and a negative sum stops at 0.
  return static_cast<int32_t>(std::clamp<int64_t>(count + more, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

PlayerStats PlayerStats::read() {
  const engine::Prefs& prefs = engine::Prefs::global();
  PlayerStats s;
  s.won = std::max(0, prefs.getInt(WON));
  s.lost = std::max(0, prefs.getInt(LOST));
  s.streak = std::max(0, prefs.getInt(STREAK));
  // Needs the streak read above: a stored best below the running streak is raised to it.
  s.bestStreak = std::max(s.streak, prefs.getInt(BEST_STREAK));
  s.bestCombo = std::max(0, prefs.getInt(BEST_COMBO));
  s.boostersUsed = std::max(0, prefs.getInt(BOOSTERS));
  s.coinsEarned = std::max(0, prefs.getInt(COINS));
  return s;
}

void PlayerStats::write() const {
  // A test run counts for no statistics.
  if (RunState::values.dryRun) return;
  engine::Prefs& prefs = engine::Prefs::global();
  prefs.setInt(WON, won);
  prefs.setInt(LOST, lost);
  prefs.setInt(STREAK, streak);
  prefs.setInt(BEST_STREAK, bestStreak);
  prefs.setInt(BEST_COMBO, bestCombo);
  prefs.setInt(BOOSTERS, boostersUsed);
  prefs.setInt(COINS, coinsEarned);
}

void PlayerStats::add(const Level& level) {
  bestCombo = std::max(bestCombo, level.longestCombo);
  boostersUsed = plus(boostersUsed, level.boosters);
}

void PlayerStats::recordWin(const Level& level) {
  PlayerStats s = read();
  s.won = plus(s.won, 1);
  s.streak = plus(s.streak, 1);
  s.bestStreak = std::max(s.bestStreak, s.streak);
  s.add(level);
  s.write();
}

void PlayerStats::recordLoss(const Level& level) {
  PlayerStats s = read();
  s.lost = plus(s.lost, 1);
  s.streak = 0;
  s.add(level);
  s.write();
}

void PlayerStats::addCoins(int32_t coins) {
  PlayerStats s = read();
  s.coinsEarned = plus(s.coinsEarned, coins);
  s.write();
}

int32_t PlayerStats::winRate() const {
  const int64_t played = int64_t{won} + lost;
  if (played == 0) return -1;
  // Adding half the divisor rounds to the nearest percent: 2 won and 1 lost give (400 + 3) / 6 =
  // 67.
  return static_cast<int32_t>((int64_t{won} * 200 + played) / (2 * played));
}
