#pragma once
// A challenge level's layout. Its board is only half of the task: the target
// has to be played as one run of plays, and pictures differ widely in how
// long the runs they open up are. So a challenge level is built twelve times,
// each from the next family of its group, and the one on which the target
// player most often clears both the board and the streak below ships.
#include <vector>

#include "game/table/rules/challenge_target.h"
#include "tools/levelgen/level_builder.h"

// The streak a layout is judged by: as long as the track's longest targets,
// in colours, so every page's layouts are judged alike.
const std::vector<TargetData>& layoutStreak();

BuiltLevel buildChallengeLevel(LevelOrder order, DealSolver& solver, const BuildEffort& effort = {});
