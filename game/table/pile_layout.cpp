/*
 * Works out the pile's spacing and left end from its card count.
 */
#include "game/table/pile_layout.h"

PileLayout pileLayout(int n) {
  PileLayout layout;
  // 14 cards give 195 / 13 = 15, the default step, so the spacing shrinks without a jump.
  if (n >= 14) layout.step = PILE_FULL_SPAN / static_cast<float>(n - 1);
  layout.span = n > 0 ? layout.step * static_cast<float>(n - 1) : 0;
  layout.x0 = PILE_TOP_X - layout.span;
  return layout;
}
