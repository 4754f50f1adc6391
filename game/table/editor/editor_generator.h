#pragma once
// The editor's layout generators: a grid of rows and columns and four kinds
// of circle, drawn by the level designer's own generators (levelgen's), into
// a preview the designer moves before inserting it on the board.
#include <cstdint>
#include <vector>

#include "tools/levelgen/layout_sketch.h"

// R rows along x, C columns along y; intervals a and b in card sizes, the
// up-down interval e and the right-left interval f in units, tilt r0 + dr per row.
struct GridParams {
  int rows = 0;
  int cols = 0;
  double a = 1, b = 1;
  double r0 = 0, dr = 0;
  double e = 0, f = 0;
};

// k cards at angles s + t i (degrees) on a circle of radius rho.
struct CircleParams {
  double radius = 0;
  double start = 0;
  double step = 0;
  int count = 0;
};

// The cards generated but not inserted yet, and where the preview sits.
struct GeneratorPreview {
  std::vector<Slot> slots;  // centred on (0, 0)
  double x = 0;
  double y = 0;
};

// The grid's cards (none when R < 1 or C < 1).
std::vector<Slot> gridCards(const GridParams& p);
// The circle's cards tilted as circle button `button` (1 to 4) does:
// -theta, -(theta + 90), theta or theta + 90.
std::vector<Slot> circleCards(int button, const CircleParams& p);
// A generated value as the board keeps it: a thousandth of a unit or degree
// at most from the exact one, so a card on a circle's axis sits at x = 0, not 1e-14.
float boardValue(double v);
