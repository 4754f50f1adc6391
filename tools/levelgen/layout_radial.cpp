// Pictures from the editor's circle generator: suns and wreaths (rings of
// cards), flowers with stems and leaves, hand fans, star bursts, pinwheels and
// twin spirals. Every one is symmetric about the centre line; where cards of
// a ring or a run overlap their neighbours they are woven over and under
// unless the picture is a deep one.
#include <cmath>
#include <numbers>

#include "tools/levelgen/layout_families.h"

namespace {

constexpr double DEGREES = std::numbers::pi / 180;

// A ring of `count` cards on an ellipse, one at the top, drawn as its right
// half and the mirror of it. Radial cards point away from the centre,
// tangential ones lie along the ring. Card i's layer comes from `layer(i)`.
template <class Layer>
void symmetricRing(Sketch& s, double a, double b, double cy, int count, bool radial, Layer layer) {
  const double step = 360.0 / count;
  for (int i = 0; 2 * i <= count; ++i) {
    const double theta = step * i;
    const double x = a * std::sin(theta * DEGREES), y = b * std::cos(theta * DEGREES);
    const double normal = std::atan2(x / (a * a), y / (b * b)) / DEGREES;
    s.addMirrored({x, cy + y, radial ? -normal : -(normal + 90), layer(i)});
  }
}

int evenAtLeast(int n, int least) { return std::max(least, n + (n % 2)); }

Sketch drawSun(double size, int depth, Chance& chance) {
  Sketch s;
  const double a = 250 * size, b = a * chance.uniform(1.15, 1.35);
  const double around = 2 * std::numbers::pi * std::sqrt((a * a + b * b) / 2);
  const int outer = evenAtLeast(static_cast<int>(std::lround(around / 118)), 8);
  symmetricRing(s, a, b, 0, outer, true, [](int) { return 0.0; });
  if (depth >= 2 || size > 1.1) {
    const int inner = evenAtLeast(outer / 2, 6);
    symmetricRing(s, a * 0.52, b * 0.52, 0, inner, chance.chance(0.6), [depth](int i) { return runLayer(i, depth, 1, i * 0.01); });
  }
  if (depth >= 3) symmetricRing(s, a * 0.25, b * 0.25, 0, 4, false, [](int) { return 3.0; });
  s.add({0, 0, chance.chance(0.5) ? 45.0 : 0.0, 4});
  return s;
}

Sketch drawWreath(double size, int depth, Chance& chance) {
  Sketch s;
  const double a = 240 * size, b = a * chance.uniform(1.2, 1.45);
  const double around = 2 * std::numbers::pi * std::sqrt((a * a + b * b) / 2);
  const int count = evenAtLeast(static_cast<int>(std::lround(around / 98)), 8);
  // Deep wreaths lie from the top down, each card over the one above it.
  symmetricRing(s, a, b, 0, count, false, [depth](int i) { return runLayer(i, depth, 0, i); });
  if (depth >= 2) symmetricRing(s, a * 0.6, b * 0.6, 0, evenAtLeast(count / 2, 6), true, [](int) { return 40.0; });
  // A bow at the foot.
  s.addMirrored({48, -b - 10, -35, 50});
  if (depth >= 3 || size > 1.2) s.add({0, 0, 0, 45});
  return s;
}

// One whole flower: woven petals round a centre card, on a stem with two leaves.
std::vector<Slot> flower(double cx, double cy, double r, int petals, int stem, double layer) {
  std::vector<Slot> out;
  const double step = 360.0 / petals;
  for (int i = 0; 2 * i <= petals; ++i) {
    const double theta = step * i;
    const double x = r * std::sin(theta * DEGREES), y = r * std::cos(theta * DEGREES);
    out.push_back({cx + x, cy + y, -theta, layer + (i % 2)});
    if (i != 0 && 2 * i != petals) out.push_back({cx - x, cy + y, theta, layer + (i % 2)});
  }
  out.push_back({cx, cy, 45, layer + 2});
  for (int k = 0; k < stem; ++k) out.push_back({cx, cy - r - 70 - k * 74.0, 0, layer - 2 + (k % 2)});
  if (stem > 0) {
    const double ly = cy - r - 70 - (stem - 1) * 37.0;
    out.push_back({cx + 78, ly, -48, layer - 1});
    out.push_back({cx - 78, ly, 48, layer - 1});
  }
  return out;
}

void addAll(Sketch& s, const std::vector<Slot>& slots, bool mirrored) {
  for (const Slot& slot : slots) {
    if (mirrored)
      s.addMirrored(slot);
    else
      s.add(slot);
  }
}

// A bouquet: one flower in the middle, more either side as the size grows.
Sketch drawFlowers(double size, int depth, Chance& chance) {
  Sketch s;
  const int petals = chance.chance(0.5) ? 8 : 6;
  const double r = 92 + 10 * (petals == 8);
  const int stem = size > 0.9 ? 3 : 2;
  addAll(s, flower(0, 150, r, petals, stem, 10), false);
  if (depth >= 3) s.add({0, 150, 0, 13});  // a second centre over the first
  if (size > 0.7) addAll(s, flower(215, -40, 82, 6, size > 1.2 ? 2 : 1, 4), true);
  if (size > 1.35) addAll(s, flower(0, -260, 76, 6, 0, 2), false);
  if (size > 1.6) addAll(s, flower(230, 330, 70, 6, 0, 0), true);
  return s;
}

// A hand fan on its handle: a woven arc of cards about a pivot below, an
// inner arc over it on deeper pictures.
Sketch drawFan(double size, int depth, Chance& chance) {
  Sketch s;
  const double step = chance.uniform(12.5, 15);  // a card clear of the one two places on
  const int half = std::max(3, static_cast<int>(std::lround(chance.uniform(55, 72) / step)));
  const double radius = 230 * std::sqrt(size);
  const double pivotY = -220;
  for (int i = 0; i <= half; ++i) {
    const double theta = i * step;
    const double x = radius * std::sin(theta * DEGREES), y = pivotY + radius * std::cos(theta * DEGREES);
    s.addMirrored({x, y, -theta, runLayer(i, depth, 0, half - i)});  // a deep fan has its middle card on top
  }
  if (depth >= 2 || size > 1.0) {
    const double inner = radius * 0.6;
    for (int i = 0; i * step * 1.6 <= half * step * 0.8; ++i) {
      const double theta = step * 0.8 + i * step * 1.6;
      s.addMirrored({inner * std::sin(theta * DEGREES), pivotY + inner * std::cos(theta * DEGREES), -theta, 30});
    }
  }
  if (size > 1.3) {
    const double outer = radius * 1.45;
    for (int i = 0; i * step * 1.7 <= half * step * 0.75; ++i) {
      const double theta = i * step * 1.7;
      s.addMirrored({outer * std::sin(theta * DEGREES), pivotY + outer * std::cos(theta * DEGREES), -theta, -10});
    }
  }
  // The handle, two cards below the pivot.
  s.add({0, pivotY - 40, 0, 50});
  s.add({0, pivotY - 130, 0, 51});
  return s;
}

// Arms of cards from a centre card; along each arm the cards are woven.
Sketch drawStarBurst(double size, int depth, Chance& chance) {
  Sketch s;
  const int arms = size > 1.2 ? 8 : chance.chance(0.5) ? 5 : 6;
  const int along = std::max(2, static_cast<int>(std::lround(2.4 * size)));
  const double step = 360.0 / arms;
  for (int i = 0; 2 * i <= arms; ++i) {
    const double theta = step * i;
    for (int j = 0; j < along; ++j) {
      const double r = 95 + j * 92.0;
      s.addMirrored({r * std::sin(theta * DEGREES), r * std::cos(theta * DEGREES), -theta, runLayer(j + 1, depth, 0, along - j)});
    }
    if ((depth >= 2 || size > 0.9) && 2 * i < arms) {
      // Sparks between the arms.
      const double mid = theta + step / 2, r = 150 + 40 * size;
      s.addMirrored({r * std::sin(mid * DEGREES), r * std::cos(mid * DEGREES), -mid, 0});
    }
  }
  s.add({0, 0, 0, 20});
  if (depth >= 3) s.add({0, 0, 45, 21});
  return s;
}

// Four sails on the diagonals round a hub, on a lattice tower.
Sketch drawPinwheel(double size, int depth, Chance& chance) {
  Sketch s;
  const int along = size > 1.1 ? 3 : 2;
  const double hubY = 180;
  for (double theta : {45.0, 135.0}) {
    for (int j = 0; j < along; ++j) {
      const double r = 100 + j * 95.0;
      s.addMirrored({r * std::sin(theta * DEGREES), hubY + r * std::cos(theta * DEGREES), -theta,
                     runLayer(j + 1, depth, 0, along - j)});
    }
  }
  s.add({0, hubY, 45, 10});
  const int tower = 2 + static_cast<int>(size * 2);
  const double lean = chance.chance(0.5) ? 8.0 : 0.0;
  for (int k = 0; k < tower; ++k) {
    const double y = hubY - 120 - k * 74.0, half = 40 + k * 22.0;
    s.addMirrored({half, y, lean, runLayer(k, depth, 4, k)});
  }
  if (depth >= 2) s.add({0, hubY - 200, 0, 8});
  return s;
}

// Two spirals winding out from the middle, mirrored; the cards along each are woven.
Sketch drawSpirals(double size, int depth, Chance&) {
  Sketch s;
  const int count = 6 + static_cast<int>(size * 6);
  for (int i = 0; i < count; ++i) {
    const double turn = 40 + i * 26.0;  // degrees along the spiral
    const double r = 60 + i * 19.0 * std::sqrt(size);
    const double x = 150 + r * std::sin(turn * DEGREES), y = 40 + r * std::cos(turn * DEGREES);
    s.addMirrored({x, y, -(turn + 90), runLayer(i, depth, 0, count - i)});  // a deep one has its inner end on top
  }
  s.add({0, 40, 0, 30});
  return s;
}

}  // namespace

void addRadialFamilies(std::vector<LayoutFamily>& out) {
  out.push_back({"sun", drawSun});
  out.push_back({"wreath", drawWreath});
  out.push_back({"flowers", drawFlowers});
  out.push_back({"fan", drawFan});
  out.push_back({"starburst", drawStarBurst});
  out.push_back({"pinwheel", drawPinwheel});
  out.push_back({"spirals", drawSpirals});
}
