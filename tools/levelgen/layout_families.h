#pragma once
// The library of tableau pictures. Each family draws a sketch from a size
// (cards grow with its square), a depth (how many layers lie on each other)
// and its own chances: peaks and pyramids, arches, towers, fans, rings and
// flowers from the editor's circle generator, offset grids from its grid
// generator, and shapes filled in layers (hearts, diamonds, stars, leaves...).
#include <string>
#include <vector>

#include "tools/levelgen/layout_fit.h"
#include "tools/levelgen/layout_sketch.h"

using FamilyDraw = Sketch (*)(double size, int depth, Chance& chance);

struct LayoutFamily {
  const char* name;
  FamilyDraw draw;
};

const std::vector<LayoutFamily>& layoutFamilies();
const LayoutFamily* familyNamed(const std::string& name);

// The families in the files of their own (shapes filled in layers, circle and
// fan pictures, built structures).
void addShapeFamilies(std::vector<LayoutFamily>& out);
void addRadialFamilies(std::vector<LayoutFamily>& out);
void addStructureFamilies(std::vector<LayoutFamily>& out);

// The layer of card i of a run whose neighbours overlap. Woven (every other
// card on top, so no card waits for more than its two neighbours) on shallow
// pictures; stacked, each on the one before, from depth 3, where `stacked` is
// that order's layer.
inline double runLayer(int i, int depth, double base, double stacked) {
  return depth >= 3 ? base + stacked : base + (i % 2);
}

struct LayoutRequest {
  int cards = 30;  // wanted, give or take a few
  int depth = 2;   // 1 to 3
  uint64_t seed = 1;
};

// Draws the family at the size that comes nearest the wanted count and fits
// the board; the picture's own choices depend on the seed alone.
FittedLayout drawLayout(const LayoutFamily& family, const LayoutRequest& request);
