#pragma once
// Booster and level-start prices by level, in coins.
#include <cstdint>

class GameConfig {
 public:
  // The level's price: a level start without lives, the harvest, the win bonus.
  static int32_t getCostByLv(int32_t lv);
  static int32_t getWildByLv(int32_t lv);
  static int32_t getUndoByLv(int32_t lv);
  static int32_t getAdd5ByLv(int32_t lv);
  // The win popup's clear bonus.
  static int32_t getClearByLv(int32_t lv);
  // How much each further paid use in a level adds.
  static int32_t getUndoRiseByLv(int32_t lv);
  static int32_t getAdd5RiseByLv(int32_t lv);
};
