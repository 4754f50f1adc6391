/*
 * Runs the level generators on a fresh sketch around the origin and returns its slots; a count
 * below one skips the generator and gives an empty list.
 */
#include "game/table/editor/editor_generator.h"

#include <cmath>

std::vector<Slot> gridCards(const GridParams& p) {
  Sketch sketch;
  if (p.rows >= 1 && p.cols >= 1) gridGenerator(sketch, p.rows, p.cols, p.a, p.b, p.r0, p.dr, p.e, p.f, 0, 0, 0);
  return sketch.slots;
}

std::vector<Slot> circleCards(int button, const CircleParams& p) {
  Sketch sketch;
  if (p.count >= 1) circleGenerator(sketch, button, p.radius, p.start, p.step, p.count, 0, 0, 0);
  return sketch.slots;
}

// 12.34567 becomes 12.346.
float boardValue(double v) {
  // Adding 0 turns a negative zero into a plain one.
  return static_cast<float>(std::round(v * 1000) / 1000) + 0.0f;
}
