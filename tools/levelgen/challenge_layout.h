#pragma once
// A challenge level's layout. Its board is only half of the task: the target
// has to be played as one run of plays, and pictures differ widely in how
// long the runs they open up are. So a challenge level is built from each of
// twelve of its group's families in turn, and the one whose board and streak the
// target player wins most often together ships.
#include "tools/levelgen/level_builder.h"

BuiltLevel buildChallengeLevel(LevelOrder order, DealSolver& solver, const BuildEffort& effort = {});
