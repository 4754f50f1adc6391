#pragma once
// Keeps a picture shallow: overlapping cards get different layers by a greedy
// colouring of the overlap graph, taken in the picture's own stacking order,
// so a card the picture puts on top of its neighbours stays there, but a run
// of cards each on the next becomes woven over and under. The longest chain
// of covers is then one less than the colours used, however long the run.
// When that order needs more than `mostColours`, a colouring that needs
// fewer is taken, its classes stacked as the picture stacks them.
#include "tools/levelgen/layout_sketch.h"

void weaveOverlaps(Sketch& sketch, int mostColours);
// The longest chain of cards that must leave, one after the other, before the
// deepest card is free (0 when every card is open).
int longestCoverChain(const std::vector<std::vector<int32_t>>& coverLists);
