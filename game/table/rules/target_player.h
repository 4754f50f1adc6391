#pragma once
// The visible-card player with a challenge target in mind, for the level
// rater and the autoplay bot. It follows every run of plays it can see among
// the face-up cards from the current card (a miss restarts the streak, as the
// tracker counts it) and plays the first card of the run that meets the most
// steps, the shortest of those; the visible-card player's own choice when it
// goes as far. With no streak going and no run in sight that meets the whole
// target, it plays for the board, with two habits of a player who wants the
// streak: while the pile has a card for each tableau card left it draws for
// a current card that could start a whole run it sees, and it keeps back the
// cards of a first step that names a rank (there are few of them) for as long
// as other plays are there. Once the target is met it is the visible-card player.
#include <set>
#include <vector>

#include "game/table/rules/challenge_target.h"
#include "game/table/rules/table_model.h"
#include "game/table/rules/visible_player.h"

// `met`: the steps of `target` the current streak has met.
PlayerMove chooseTargetMove(const TableModel& model, const std::vector<TargetData>& target, int32_t met,
                            const std::set<CardId>* avoid = nullptr);

