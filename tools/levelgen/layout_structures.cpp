// Built pictures: peaks and pyramids of overlapping rows, towers with roofs
// and a wall, an arch bridge over water, offset brick walls from the editor's
// grid generator, garlands, a rhombus and a tree with branches.
#include <cmath>
#include <numbers>

#include "game/table/rules/cover_rule.h"
#include "tools/levelgen/layout_families.h"

namespace {

constexpr double DEGREES = std::numbers::pi / 180;
constexpr double ROW_DX = 101;  // cards side by side keep a small gap
constexpr double ROW_DY = 73;   // a row lies half over the row above, and clear of the row above that

// Peaks of rows: row r of a peak has r + 1 cards, each lying on the two above
// it; neighbouring peaks share their lower rows.
Sketch drawPeaks(double size, int depth, Chance& chance) {
  Sketch s;
  const int height = std::max(3, std::min(5, static_cast<int>(std::lround(2.6 + size * 1.2)) + (depth >= 3)));
  const int peaks = size < 0.8 ? 1 : (chance.chance(0.5) ? 2 : 3);
  const double apart = peaks == 1 ? 0 : ROW_DX * (peaks == 2 ? chance.between(2, 3) : 2);
  const double top = ROW_DY * height / 2;
  std::vector<Slot> placed;
  for (int p = 0; p < peaks; ++p) {
    const double ax = (p - (peaks - 1) / 2.0) * apart;
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c <= r; ++c) {
        const double x = ax + (c - r / 2.0) * ROW_DX, y = top - r * ROW_DY;
        bool taken = false;
        for (const Slot& q : placed) taken = taken || (std::fabs(q.x - x) < 30 && std::fabs(q.y - y) < 30);
        if (taken || x < -0.5) continue;  // the left half comes from the mirror
        placed.push_back({x, y, 0, runLayer(r, depth, 0, r)});
        s.addMirrored(placed.back());
      }
    }
  }
  // A meadow of tilted cards along the foot.
  if (depth >= 2) {
    const double y = top - height * ROW_DY - 40;
    for (double x = ROW_DX / 2; x < 300; x += ROW_DX * 1.6) s.addMirrored({x, y, chance.uniform(-12, 12), 20});

  }
  return s;
}

// One big pyramid whose every other card in the lower rows is lifted onto a
// second layer, with a dune across its middle.
Sketch drawPyramid(double size, int depth, Chance& chance) {
  Sketch s;
  const int rows = std::max(4, std::min(6, static_cast<int>(std::lround(3.8 + size * 1.6))));
  const double top = ROW_DY * rows / 2 + 40;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c <= r; ++c) {
      const double x = (c - r / 2.0) * ROW_DX;
      if (x < -0.5) continue;
      s.addMirrored({x, top - r * ROW_DY, 0, runLayer(r, depth, 0, r)});
    }
  }
  if (depth >= 2) {
    const double y = top - (rows - 1) * ROW_DY * 0.55;
    const double tilt = chance.uniform(6, 14);
    for (double x = 0; x < rows * ROW_DX * 0.32; x += ROW_DX * 0.85) s.addMirrored({x, y, x > 0 ? -tilt : 0, 30});
  }
  return s;
}

// Towers of overlapping cards, dug from the foot up, each under a roof; a wall
// of planks joins them.
Sketch drawTowers(double size, int depth, Chance& chance) {
  Sketch s;
  const bool three = chance.chance(0.5);
  const int height = std::max(3, static_cast<int>(std::lround(2.4 + size * 2.2)));
  const double step = chance.uniform(73, 80);  // clear of the card two places up
  const std::vector<double> xs = three ? std::vector<double>{0, 230} : std::vector<double>{150};
  for (double x : xs) {
    const double top = 230;
    for (int k = 0; k < height; ++k) s.addMirrored({x, top - k * step, 0, runLayer(k, depth, 0, k)});
    // The roof lies under the tower's top card.
    s.addMirrored({x + 38, top + 60, -32, -1});
    s.addMirrored({x - 38, top + 60, 32, -1});
  }
  if (depth >= 2) {
    const double wallY = 230 - height * step * 0.55;
    for (double x = three ? 115 : 0; x < 300; x += 150) s.addMirrored({x, wallY, 90, 40});
  }
  if (depth >= 3) s.addMirrored({three ? 115.0 : 75.0, 230 - height * step - 40, 0, 45});
  return s;
}

// A bridge: an arch of cards along a half ellipse on two piers, a deck over
// the keystone and waves below.
Sketch drawBridge(double size, int depth, Chance& chance) {
  Sketch s;
  const double a = 250 * std::min(1.15, 0.75 + size * 0.3), b = a * chance.uniform(0.6, 0.8);
  const int count = 7 + 2 * static_cast<int>(size > 1.0);
  const double step = 160.0 / (count - 1);
  for (int i = 0; 2 * i <= count - 1; ++i) {
    const double theta = step * i;
    const double x = a * std::sin(theta * DEGREES), y = b * std::cos(theta * DEGREES);
    const double normal = std::atan2(x / (a * a), y / (b * b)) / DEGREES;
    s.addMirrored({x, 40 + y, -(normal + 90), runLayer(i, depth, 10, -i)});  // a deep arch has its keystone on top
  }
  const int pier = 2 + static_cast<int>(size * 1.5);
  for (int k = 0; k < pier; ++k) s.addMirrored({a * 0.98, 40 - 70 - k * 74.0, 0, runLayer(k, depth, 12, k)});
  if (depth >= 2) {
    for (double x = 0; x <= a * 0.6; x += ROW_DX) s.addMirrored({x, 40 + b + 75, 0, 2});
  }
  const double waveY = 40 - 70 - pier * 74.0 - 10;
  for (double x = ROW_DX * 0.5; x < a * 0.75; x += ROW_DX * 1.15) s.addMirrored({x, waveY, -14, 30});
  if (depth >= 3) s.add({0, waveY + 20, 0, 31});
  return s;
}

// The editor's grid generator twice: a brick wall whose rows overlap by half a
// card, and a second wall on its joints.
Sketch drawBricks(double size, int depth, Chance& chance) {
  Sketch s;
  const int rows = std::max(3, std::min(6, static_cast<int>(std::lround(3.5 + size * 1.5))));
  const int cols = std::max(2, std::min(5, static_cast<int>(std::lround(1.8 + size * 1.7))));
  const double b = chance.uniform(0.5, 0.58);
  // Rows run along x; the grid's columns climb in y; the lower a card, the higher it lies.
  Sketch grid;
  gridGenerator(grid, rows, cols, 1.08, b, 0, 0, 0, 0, 0, 0, 0);
  for (Slot slot : grid.slots) {
    const int row = static_cast<int>(std::lround((slot.y + b * CARD_HEIGHT * (cols - 1) / 2) / (b * CARD_HEIGHT)));
    slot.layer = runLayer(row, depth, 0, cols - row);  // a deep wall has its lowest row on top
    if (slot.x > -0.5) s.addMirrored(slot);
  }
  if (depth >= 3) {
    Sketch joints;
    gridGenerator(joints, rows - 1, std::max(1, cols - 1), 1.08, b, 0, 0, 0, 0, 0, b * CARD_HEIGHT / 2, 0);
    for (Slot slot : joints.slots) {
      slot.layer = 1000 - slot.y;
      if (slot.x > -0.5) s.addMirrored(slot);
    }
  }
  return s;
}

// Garlands hanging in arcs; each card lies on its outer neighbour.
Sketch drawGarlands(double size, int depth, Chance& chance) {
  Sketch s;
  const int lines = std::max(2, std::min(4, static_cast<int>(std::lround(1.6 + size * 1.4)) + (depth >= 3)));
  const double sag = chance.uniform(60, 110), step = chance.uniform(72, 82);
  for (int l = 0; l < lines; ++l) {
    const double y0 = 300 - l * 170.0;
    const double bend = (l % 2 == 0 ? 1 : -1) * sag;
    for (double x = 0; x <= 300; x += step) {
      const double u = x / 300;
      const double y = y0 - bend * (1 - u * u);
      const double slope = std::atan(bend * 2 * u / 300) / DEGREES;
      s.addMirrored({x, y, slope, runLayer(static_cast<int>(std::lround(x / step)), depth, l * 10.0, -u)});
    }
  }
  return s;
}

// A rhombus of staggered rows, each lying half over the row above.
Sketch drawRhombus(double size, int depth, Chance& chance) {
  Sketch s;
  const int half = std::max(3, std::min(5, static_cast<int>(std::lround(2.6 + size * 1.4))));
  const double dy = chance.uniform(73, 78);
  for (int r = 0; r < 2 * half - 1; ++r) {
    const int n = r < half ? r + 1 : 2 * half - 1 - r;
    for (int c = 0; c < n; ++c) {
      const double x = (c - (n - 1) / 2.0) * ROW_DX;
      if (x < -0.5) continue;
      s.addMirrored({x, half * dy - r * dy, 0, runLayer(r, depth, 0, r)});
    }
  }
  if (depth >= 3) s.addMirrored({ROW_DX * 0.5, 0, -20, 50});
  return s;
}

// A tree: a trunk, branches in pairs going up and out, leaves at their tips
// and a crown on top.
Sketch drawTree(double size, int depth, Chance& chance) {
  Sketch s;
  const int trunk = 3 + static_cast<int>(size);
  const double foot = -330;
  for (int k = 0; k < trunk; ++k) s.add({0, foot + k * 74.0, 0, runLayer(k, depth, 20, -k)});
  const int pairs = 2 + static_cast<int>(std::lround(size * 2));
  const double lean = chance.uniform(30, 45);
  const double step = std::min(95.0, 520.0 / pairs);
  for (int p = 0; p < pairs; ++p) {
    const double y = foot + 40 + trunk * 40 + p * step;
    s.addMirrored({90 + p * 6.0, y, -lean, runLayer(p, depth, 10, -p)});
    if (p + 1 < pairs || size > 1) s.addMirrored({178 + p * 8.0, y + 48, -lean - 18, 5.0 - p});  // a leaf
  }
  const double crownY = foot + 40 + trunk * 40 + pairs * step + 30;
  s.add({0, crownY, 0, 30});
  s.addMirrored({72, crownY - 28, -25, 29});
  if (size > 1.2) s.addMirrored({150, crownY - 70, -40, 28});
  if (depth >= 3) s.add({0, crownY + 60, 0, 28});
  return s;
}

}  // namespace

void addStructureFamilies(std::vector<LayoutFamily>& out) {
  out.push_back({"peaks", drawPeaks});
  out.push_back({"pyramid", drawPyramid});
  out.push_back({"towers", drawTowers});
  out.push_back({"bridge", drawBridge});
  out.push_back({"bricks", drawBricks});
  out.push_back({"garlands", drawGarlands});
  out.push_back({"rhombus", drawRhombus});
  out.push_back({"tree-branches", drawTree});
}
