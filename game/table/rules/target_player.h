#pragma once
// The visible-card player with a challenge target in mind, for the level
// rater and the autoplay bot. It follows every run of plays it can see among
// the face-up cards from the current card (a miss restarts the streak, as the
// tracker counts it) and plays the first card of the run that meets the most
// steps, the shortest of those; the visible-card player's own choice when it
// goes as far. With no run in sight that meets a step, and once the target is
// met, it is the visible-card player.
#include <set>
#include <vector>

#include "game/table/rules/challenge_target.h"
#include "game/table/rules/table_model.h"
#include "game/table/rules/visible_player.h"

// `met`: the steps of `target` the current streak has met.
PlayerMove chooseTargetMove(const TableModel& model, const std::vector<TargetData>& target, int32_t met,
                            const std::set<CardId>* avoid = nullptr);

