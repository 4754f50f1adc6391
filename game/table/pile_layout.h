#pragma once
// Where the draw-pile cards lie: on the current card's row, the top card at
// x = -105 and the others to its left, 15 units apart up to 13 cards, sharing
// a span of 195 units from 14 cards on.

struct PileLayout {
  float step = 15;   // distance between neighbouring cards
  float span = 0;    // from the bottom card to the top card
  float x0 = -105;   // the bottom card's x
  // x of the card at index p (0 = bottom).
  float x(int p) const { return x0 + step * static_cast<float>(p); }
};

constexpr float PILE_TOP_X = -105;
constexpr float PILE_FULL_SPAN = 195;
constexpr float PILE_STEP = 15;

// The layout of a pile of n cards (n = 0 gives the empty pile's start place).
PileLayout pileLayout(int n);
