#pragma once
// Recycling the album's duplicates: every copy beyond the first is worth its
// rarity in stars (1 to 5), every 40 stars make a life, and the rest stay for
// the next time (TimeInfo.recoveryStar).
#include <array>
#include <cstdint>

#include "game/state/paster.h"

struct Recycling {
  std::array<int32_t, Album::RARITIES> lvNums{};  // duplicates by rarity
  int32_t totalNum = 0;                          // their stars
  int32_t starsBefore = 0;
  int32_t lives = 0;                             // lives the stars make
  int32_t starsAfter = 0;                        // stars left over

  // What recycling `album` with `storedStars` gives.
  static Recycling of(const PasterGrid& album, int32_t storedStars);
  // Applies it: the lives credited first, then the stars left over saved,
  // then every duplicate taken from the album and the album saved.
  void apply() const;
};
