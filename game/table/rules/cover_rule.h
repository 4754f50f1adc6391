#pragma once
// The cover rule: a tableau card lies under every card with a greater key
// whose turned 94 x 142 rectangle overlaps its own by more than a sliver.
// One implementation serves the level generator, its checker, the hand-made
// level tests and the editor, so a level's preCardList always says what the
// table shows.
#include <array>
#include <cstdint>
#include <vector>

struct CardData;

constexpr double CARD_WIDTH = 94;
constexpr double CARD_HEIGHT = 142;
// Overlaps no deeper than this count as touching, not covering: rounding in
// a file's positions must never decide whether a card is free.
constexpr double COVER_SLIVER = 1.0;

// A card-sized rectangle on the board, centred at (x, y) and turned
// counter-clockwise by `rotate` degrees.
struct CardRect {
  double x = 0;
  double y = 0;
  double rotate = 0;
  double halfW = CARD_WIDTH / 2;
  double halfH = CARD_HEIGHT / 2;
};

struct BoardPoint {
  double x = 0;
  double y = 0;
};

CardRect cardRect(const CardData& card);
std::array<BoardPoint, 4> rectCorners(const CardRect& r);

// How far two rectangles overlap along their separating axes: above 0 they
// overlap by that much, otherwise it is minus the gap between them.
double overlapDepth(const CardRect& a, const CardRect& b);

// A quick test before the exact one: true only when the rectangles are
// certainly more than `gap` apart (their overlap depth is below -gap).
bool surelyApart(const CardRect& a, const CardRect& b, double gap);

// True when `upper` (a card with a greater key) covers `lower`.
bool coversCard(const CardRect& lower, const CardRect& upper);

// Every card's preCardList by the rule: the greater keys that cover it, ascending.
std::vector<std::vector<int32_t>> coverLists(const std::vector<CardData>& cards);
