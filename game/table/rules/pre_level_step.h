#pragma once
// What follows the deal on a map level: the pre-level tools, or the video
// offer whose close action runs the tools. From level 16 the choice is a
// roll of the rules stream, so a seeded game and the bare table model that
// replays it draw the same numbers.
#include <cstdint>

class RuleRandom;

enum class PreLevelStep { Tools, VideoOffer };

PreLevelStep choosePreLevelStep(int32_t level, RuleRandom& random);
