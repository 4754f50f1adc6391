#pragma once
// The score of a level, the stars it lights and what the end of a won level
// adds in play: the win itself and every card still in the pile.
#include <cstdint>

// The score each star needs; the score bar is full at SCORE_BAR_FULL.
inline constexpr int32_t STAR_SCORES[3] = {49, 73, 96};
inline constexpr int32_t SCORE_BAR_FULL = 100;

// Stars a score lights, 0 to 3.
int32_t starsForScore(int32_t score);
// Levels 1 to 9 teach the game: their win scores more and always counts three stars.
bool isTeachingLevel(int32_t level);

inline constexpr int32_t WIN_COINS = 5;
// The win's own points.
int32_t winScore(int32_t level);
// A pile card burned at the win, by its pile index (0 = bottom).
inline constexpr int32_t PILE_CARD_SCORE = 10;
int32_t pileCardCoins(int32_t index);
