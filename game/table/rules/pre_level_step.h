#pragma once
// What follows the deal on a map level: the pre-level tools, or the video
// offer whose close action runs the tools. From level 16 the choice is a
// roll of the rules stream, so a seeded game and the bare table model that
// replays it draw the same numbers.
#include <cstdint>

class RuleRandom;

enum class PreLevelStep { Tools, VideoOffer };

PreLevelStep choosePreLevelStep(int32_t level, RuleRandom& random);

// The video offer's gift box is free below level 16; from 16 it draws a
// roll of 0 to 99 from the rules stream as it opens (declined or not) and is
// free on 9 or less.
inline constexpr int32_t GIFT_BOX_ROLL_LEVEL = 16;
inline constexpr int32_t GIFT_BOX_ROLLS = 100;
inline constexpr int32_t GIFT_BOX_FREE_ROLLS = 10;
inline bool giftBoxRolls(int32_t level) { return level >= GIFT_BOX_ROLL_LEVEL; }
inline bool giftBoxFreeOnRoll(int32_t roll) { return roll < GIFT_BOX_FREE_ROLLS; }
