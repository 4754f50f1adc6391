#pragma once
// The rules of the level results that need no screen: the stars a win pays
// for, when an interstitial follows a result, what a give-up does to a win
// streak.
#include <cstdint>

inline constexpr int32_t COINS_PER_STAR = 50;

// A balance after a payment; a balance near the limit (a damaged save) stops
// at the largest count instead of wrapping round to a negative one.
int32_t addedCoins(int32_t balance, int32_t amount);
// A win pays for at least one star, and that many fly to the map's chest.
int32_t winStars(int32_t stars);
// After a win that leaves the player on `level`: never after a watched video,
// below level 3 never, to 20 on 6, 11 and 16, to 39 on odd levels, then always.
bool interstitialAfterWin(int32_t level, bool videoWatched);
// After a lose popup: above level 5, unless a video was watched.
bool interstitialAfterLose(int32_t level, bool videoWatched);
// After giving up with nothing won: above level 5, on every third give-up of the run from the first.
bool interstitialAfterGiveUp(int32_t level, int32_t loseCount);
// A give-up during a streak: above 7 falls back to 5, 2 to 7 lose two, 0 and 1 end at 0.
int32_t streakAfterGiveUp(int32_t winCount);
