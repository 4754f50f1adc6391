// Shapes filled in layers: a silhouette (heart, diamond, star, leaf, ...) is
// filled with a lattice of cards a little apart, the next layer sits on the
// gaps of the one below, half a card over, on a smaller silhouette, so the
// picture rises towards its middle like a heap of leaves.
#include <cmath>
#include <numbers>

#include "tools/levelgen/layout_families.h"

namespace {

constexpr double PI = std::numbers::pi;

using Inside = bool (*)(double u, double v);  // u, v in about -1..1, v up

bool heart(double u, double v) {
  const double x = 1.25 * u, y = 1.3 * v + 0.25;
  const double a = x * x + y * y - 1;
  return a * a * a - x * x * y * y * y <= 0;
}
bool diamond(double u, double v) { return std::fabs(u) + std::fabs(v) <= 1.02; }
bool disc(double u, double v) { return u * u + v * v <= 1.02; }
bool ring(double u, double v) {
  const double r = u * u + v * v;
  return r <= 1.02 && r >= 0.22;
}
bool star(double u, double v) {
  const double r = std::hypot(u, v), a = std::atan2(u, v);
  const double edge = 0.55 + 0.45 * std::pow(std::fabs(std::cos(2.5 * a)), 1.5);
  return r <= edge * 1.05;
}
bool leaf(double u, double v) {
  // Two arcs meeting at the tips, tipped a little.
  const double w = 0.62 * (1 - v * v);
  return v >= -1 && v <= 1 && std::fabs(u - 0.15 * v) <= w + 0.05;
}
bool tree(double u, double v) {
  if (v < -0.55) return std::fabs(u) <= 0.2;  // the trunk
  const double tier = std::fmod(v + 0.55, 0.6) / 0.6;  // three tiers, each wider at its foot
  return std::fabs(u) <= (1 - (v + 0.55) / 1.6) * (1.0 - 0.35 * tier) + 0.08;
}
bool butterfly(double u, double v) {
  const double wing = std::hypot((std::fabs(u) - 0.5) / 0.55, (v - 0.25) / 0.7);
  const double low = std::hypot((std::fabs(u) - 0.42) / 0.45, (v + 0.55) / 0.42);
  return wing <= 1 || low <= 1 || (std::fabs(u) < 0.12 && std::fabs(v) < 0.9);
}
bool cross(double u, double v) { return (std::fabs(u) <= 0.36 && std::fabs(v) <= 1) || (std::fabs(v) <= 0.3 && std::fabs(u) <= 1); }
bool house(double u, double v) { return (v <= 0.15 && std::fabs(u) <= 0.75) || (v > 0.15 && std::fabs(u) <= 1 - (v - 0.15) * 1.15); }
bool hourglass(double u, double v) { return std::fabs(v) <= 1 && std::fabs(u) <= 0.25 + 0.75 * std::fabs(v); }
bool mushroom(double u, double v) { return (v >= 0 && u * u + v * v <= 1.02) || (v < 0 && std::fabs(u) <= 0.32 && v > -1); }
bool crown(double u, double v) {
  if (v < -0.6 || std::fabs(u) > 1) return false;
  const double teeth = 0.35 + 0.55 * std::fabs(std::cos(1.5 * PI * u));
  return v <= teeth;
}
bool apple(double u, double v) {
  return std::hypot(u / 0.95, (v + 0.1) / 0.85) <= 1 && !(v > 0.55 && std::fabs(u) < 0.18);
}

// Layers on the gaps: a lattice of cards a little apart, the next layer on
// its joints, half a card over, on a smaller silhouette, rising to the middle.
void fillLattice(Sketch& s, Inside inside, double halfW, double halfH, int depth, Chance& chance) {
  const double dx = chance.uniform(100, 108), dy = chance.uniform(150, 160);
  const double shrink[3] = {1.0, chance.uniform(0.72, 0.86), chance.uniform(0.42, 0.58)};
  const double tilt = chance.chance(0.35) ? chance.uniform(4, 9) : 0;  // cards lean outward
  const int layers = std::max(2, std::min(3, depth + 1));
  for (int layer = 0; layer < layers; ++layer) {
    const double ox = (layer % 2) * dx / 2, oy = (layer % 2) * dy / 2 + (layer == 2 ? dy / 4 : 0);
    const double sh = shrink[layer];
    for (int j = -8; j <= 8; ++j) {
      for (int i = 0; i <= 8; ++i) {
        const double x = ox + i * dx, y = oy + j * dy;
        if (!inside(x / (halfW * sh), y / (halfH * sh))) continue;
        s.addMirrored({x, y, -tilt * x / std::max(1.0, halfW), static_cast<double>(layer)});
      }
    }
  }
}

// Shingles: rows half over the row above and half a card along, each card on
// the two above it; the deeper levels strew a few turned cards on top.
void fillShingles(Sketch& s, Inside inside, double halfW, double halfH, int depth, Chance& chance) {
  const double dx = chance.uniform(101, 106), dy = chance.uniform(70, 78);
  for (int r = 0; r < 20; ++r) {
    const double y = halfH - r * dy;
    for (int c = 0; c <= 8; ++c) {
      const double x = (c + (r % 2) * 0.5) * dx;
      if (!inside(x / halfW, y / halfH)) continue;
      s.addMirrored({x, y, 0, static_cast<double>(r)});
    }
  }
  if (depth >= 3) {
    const double lean = chance.uniform(18, 30);
    for (int k = 0; k < 2; ++k) {
      const double y = halfH * (0.25 - 0.6 * k);
      if (inside(dx * 0.75 / halfW, y / halfH)) s.addMirrored({dx * 0.75, y, -lean, 100});
    }
  }
}

// Every silhouette ends at the edge of its square.
template <Inside shape>
bool bounded(double u, double v) {
  return std::fabs(u) <= 1.05 && std::fabs(v) <= 1.05 && shape(u, v);
}

// Fills the silhouette at `size`; shapes stay in the board's proportions.
Sketch fill(Inside inside, double size, int depth, Chance& chance, double aspect = 1.0) {
  Sketch s;
  const double halfW = 300 * size * aspect, halfH = 420 * size;
  if (chance.chance(0.5))
    fillShingles(s, inside, halfW, halfH, depth, chance);
  else
    fillLattice(s, inside, halfW, halfH, depth, chance);
  return s;
}

template <Inside shape>
Sketch drawShape(double size, int depth, Chance& chance) {
  return fill(bounded<shape>, size, depth, chance);
}

template <Inside shape>
Sketch drawWideShape(double size, int depth, Chance& chance) {
  return fill(bounded<shape>, size, depth, chance, 1.15);
}

}  // namespace

void addShapeFamilies(std::vector<LayoutFamily>& out) {
  out.push_back({"heart", drawShape<heart>});
  out.push_back({"diamond", drawShape<diamond>});
  out.push_back({"disc", drawShape<disc>});
  out.push_back({"ring", drawWideShape<ring>});
  out.push_back({"star", drawShape<star>});
  out.push_back({"leaf", drawShape<leaf>});
  out.push_back({"tree", drawShape<tree>});
  out.push_back({"butterfly", drawWideShape<butterfly>});
  out.push_back({"cross", drawShape<cross>});
  out.push_back({"house", drawShape<house>});
  out.push_back({"hourglass", drawShape<hourglass>});
  out.push_back({"mushroom", drawShape<mushroom>});
  out.push_back({"crown", drawWideShape<crown>});
  out.push_back({"apple", drawShape<apple>});
}
