#pragma once
// The player's statistics of the level on the game screen, recorded the
// moment its result is paid: a win or a give-up, with its longest combo and
// the boosters it used (the coins it paid are counted by the wallet).
class LevelStats {
 public:
  static void levelWon();
  static void levelGivenUp();
};
