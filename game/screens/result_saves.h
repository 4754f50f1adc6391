#pragma once
// The saves of the level results, made the moment a result is paid, and the
// player's statistics updated with them (a test run's dry-run store keeps
// them in memory only).
#include <cstdint>

class ResultSaves {
 public:
  static void gameData();
  static void timeInfo();
  static void missions();
  // The level on the game screen was won and paid `coins`.
  static void levelWon(int32_t coins);
  // The level on the game screen was given up.
  static void levelGivenUp();
  // A lose popup or a result's video paid `coins` more.
  static void coinsEarned(int32_t coins);
};
