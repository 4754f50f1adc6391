/*
 * Puts cards into a Sketch, either as a mirrored pair whose slots hold each other's index, or in
 * bulk as a grid or circle whose slots stay unlinked.
 */
#include "tools/levelgen/layout_sketch.h"

#include <cmath>
#include <numbers>

#include "game/table/rules/cover_rule.h"

namespace {

constexpr double DEGREES = std::numbers::pi / 180;

}  // namespace

void Sketch::addMirrored(const Slot& s) {
  if (std::fabs(s.x) < 0.5) {
    Slot centred = s;
    centred.x = 0;
    slots.push_back(centred);
    return;
  }
  // Taken before either push: with 4 slots stored, the left card becomes 4 and the right 5.
  // Reordering or erasing slots later would break these links.
  const int left = static_cast<int>(slots.size());
  Slot a = s, b = s;
  a.x = -std::fabs(s.x);
  // The tilt belongs to the side given: x = 50 with rot 10 yields -10 on the left and 10 on the
  // right.
  a.rot = s.x < 0 ? s.rot : -s.rot;
  b.x = std::fabs(s.x);
  b.rot = -a.rot;
  a.mirror = left + 1;
  b.mirror = left;
  slots.push_back(a);
  slots.push_back(b);
}

void gridGenerator(Sketch& s, int rows, int cols, double a, double b, double r0, double dr, double e, double f,
                   double cx, double cy, double layer) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      Slot slot;
      slot.x = cx - a * CARD_WIDTH * (rows - 1) / 2 + a * CARD_WIDTH * i + f * j;
      slot.y = cy - b * CARD_HEIGHT * (cols - 1) / 2 + b * CARD_HEIGHT * j + e * i;
      slot.rot = r0 + dr * i;
      slot.layer = layer;
      s.add(slot);
    }
  }
}

void circleGenerator(Sketch& s, int button, double rho, double start, double step, int count, double cx, double cy,
                     double layer, double layerStep) {
  for (int i = 0; i < count; ++i) {
    const double theta = start + step * i;
    Slot slot;
    // Sine drives x, so theta 0 lies at cy + rho and 90 at cx + rho.
    slot.x = cx + rho * std::sin(theta * DEGREES);
    slot.y = cy + rho * std::cos(theta * DEGREES);
    switch (button) {
      case 1:
        slot.rot = -theta;
        break;
      case 2:
        slot.rot = -(theta + 90);
        break;
      case 3:
        slot.rot = theta;
        break;
      default:
        slot.rot = theta + 90;
        break;
    }
    slot.layer = layer + layerStep * i;
    s.add(slot);
  }
}
