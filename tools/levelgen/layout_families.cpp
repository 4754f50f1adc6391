#include "tools/levelgen/layout_families.h"

#include "tools/levelgen/layout_weave.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int SIZE_TRIES = 9;
// How far from the wanted count a picture may land.
constexpr int COUNT_SLACK = 4;
constexpr int MIN_CARDS = 20;
constexpr int MAX_CARDS = 46;
// A picture that had to be squeezed more than this to fit no longer looks like itself.
constexpr double MOST_SHRINK = 0.88;

std::vector<LayoutFamily> makeFamilies() {
  std::vector<LayoutFamily> all;
  addShapeFamilies(all);
  addRadialFamilies(all);
  addStructureFamilies(all);
  return all;
}

// Fitting can bring cards of one colour onto each other; weaving the fitted
// places again keeps the picture as shallow as it was meant.
FittedLayout reweave(const FittedLayout& fitted, int mostColours) {
  Sketch again;
  for (const CardData& d : fitted.cards) again.add({d.position.x, d.position.y, d.rotate, static_cast<double>(d.key)});
  weaveOverlaps(again, mostColours);
  FittedLayout out = fitLayout(again);
  out.shrink = fitted.shrink;
  return out;
}

}  // namespace

const std::vector<LayoutFamily>& layoutFamilies() {
  static const std::vector<LayoutFamily> families = makeFamilies();
  return families;
}

const LayoutFamily* familyNamed(const std::string& name) {
  for (const LayoutFamily& f : layoutFamilies())
    if (name == f.name) return &f;
  return nullptr;
}

FittedLayout drawLayout(const LayoutFamily& family, const LayoutRequest& request) {
  FittedLayout best;
  int bestMiss = 1 << 30;
  double low = 0.3, high = 2.5, size = 1.0;
  for (int t = 0; t < SIZE_TRIES; ++t) {
    Chance chance(request.seed);
    Sketch sketch = family.draw(size, request.depth, chance);
    if (request.depth < 3) weaveOverlaps(sketch, request.depth + 2);
    const auto drawn = static_cast<int>(sketch.size());
    FittedLayout fitted = fitLayout(sketch);
    if (request.depth < 3 && fitted.ok()) fitted = reweave(fitted, request.depth + 2);
    const auto count = static_cast<int>(fitted.cards.size());
    const bool squeezed = fitted.shrink < MOST_SHRINK;
    const int miss = std::abs(count - request.cards) + (fitted.ok() ? 0 : 1000) +
                     (count < MIN_CARDS || count > MAX_CARDS ? 100 : 0) + (squeezed ? 500 : 0);
    if (miss < bestMiss) {
      bestMiss = miss;
      best = std::move(fitted);
    }
    if (miss <= COUNT_SLACK / 2) break;
    // Bisect the size on the count drawn (before any card was dropped).
    if (drawn < request.cards && !squeezed)
      low = size;
    else
      high = size;
    size = (low + high) / 2;
  }
  const auto count = static_cast<int>(best.cards.size());
  if (bestMiss >= 500 || count < MIN_CARDS || count > MAX_CARDS || std::abs(count - request.cards) > COUNT_SLACK * 3)
    best.faults.push_back(std::string(family.name) + " could not draw " + std::to_string(request.cards) + " cards");
  return best;
}
