#pragma once
// The challenge track's 70 layouts ("challenge_maps/map1".."map70"): seven
// pages of ten, each page opening at a main level. The boards are made and
// tuned like map levels, played under the rules of the page's opening level.
#include <cstdint>

constexpr int32_t CHALLENGE_COUNT = 70;
constexpr int32_t CHALLENGE_PAGE_SIZE = 10;

// The main level from which a page can be played (21, 61, 91, 151, 231, 311, 401).
int32_t challengePageLevel(int32_t page);
// The main level whose rules a challenge level is played under.
inline int32_t challengeRulesLevel(int32_t challenge) { return challengePageLevel((challenge - 1) / CHALLENGE_PAGE_SIZE); }
