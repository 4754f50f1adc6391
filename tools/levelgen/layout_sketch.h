#pragma once
// A tableau picture before it becomes level cards: card places with a tilt
// and a layer (higher layers lie on top), drawn by the layout families with
// the editor's own generators (the grid with its intervals and the four
// circle buttons) and a few more shapes, mostly mirrored about the centre.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"

struct Slot {
  double x = 0;
  double y = 0;
  double rot = 0;    // degrees, counter-clockwise
  double layer = 0;  // stacking: higher lies on top; equal layers sort top row first
  int mirror = -1;   // the slot mirrored about x = 0, if any
};

struct Sketch {
  std::vector<Slot> slots;
  // Adds a slot and, unless it sits on the centre line, its mirror image.
  void addMirrored(const Slot& s);
  void add(const Slot& s) { slots.push_back(s); }
  size_t size() const { return slots.size(); }
};

// The tool's chances: a seeded stream of the engine's generator.
class Chance {
 public:
  explicit Chance(uint64_t seed) : random_(seed) {}
  double uniform(double a, double b) { return a + (b - a) * random_.value(); }
  int between(int a, int b) { return random_.range(a, b + 1); }  // inclusive
  bool chance(double p) { return random_.value() < p; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(random_.range(0, static_cast<int>(items.size())))];
  }
  uint64_t next() { return random_.next64(); }

 private:
  engine::Random random_;
};

// The editor's grid generator: R rows along x, C columns along y, intervals in
// card sizes (a, b), up-down interval e and right-left interval f in units,
// tilt r0 + dr per row; centred on (cx, cy) on layer `layer`.
void gridGenerator(Sketch& s, int rows, int cols, double a, double b, double r0, double dr, double e, double f,
                   double cx, double cy, double layer);

// The editor's circle generators: k cards at angle s + t i on a circle of
// radius rho around (cx, cy); `button` 1 to 4 tilts them by -theta,
// -(theta + 90), theta or theta + 90. Each card lies one layer step above the last.
void circleGenerator(Sketch& s, int button, double rho, double start, double step, int count, double cx, double cy,
                     double layer, double layerStep = 0);
