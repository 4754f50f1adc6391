#pragma once
// The sprite that shows one step of a challenge target, on the start popup
// and on the game screen's strip: a card of the step's colour or suit, with
// its rank when it names one.
#include <string>

#include "game/table/rules/challenge_target.h"

std::string targetIconSprite(const TargetData& target);
