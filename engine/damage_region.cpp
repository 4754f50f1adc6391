/*
 * Gathers changed pixels as a short list of rects clipped to the output. Adding a rect clips it,
 * drops it if one already listed holds it, joins pairs worth joining, then forces joins until the
 * count limit is met. If the summed area reaches the whole-output share, a flag replaces the list,
 * and further adds do nothing until clear() or reset().
 */
#include "engine/damage_region.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Two rects are worth one when their union wastes little beyond what they cover.
bool worthMerging(const SDL_Rect& a, const SDL_Rect& b) {
  const long long joined = areaOf(unionOf(a, b));
  // Two 100x100 rects in a row allow 20000 * 5 / 4 + 4096 = 29096 pixels: a gap of 90 (29000)
  // joins them, a gap of 100 (30000) does not.
  return joined <= (areaOf(a) + areaOf(b)) * 5 / 4 + 64 * 64;
}

}  // namespace

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long long areaOf(const SDL_Rect& r) { return isEmpty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

DamageRegion::DamageRegion(SDL_Rect output) { reset(output); }

void DamageRegion::reset(SDL_Rect output) {
  output_ = output;
  // Kept ready so that rects() can return a reference in either state.
  wholeRects_ = {output};
  clear();
}

void DamageRegion::clear() {
  rects_.clear();
  whole_ = false;
}

void DamageRegion::addWhole() {
  rects_.clear();
  whole_ = true;
}

void DamageRegion::add(const SDL_Rect& rect) {
  if (whole_) return;
  SDL_Rect clipped{};
  if (!SDL_IntersectRect(&rect, &output_, &clipped)) return;
  for (const SDL_Rect& r : rects_)
    if (contains(r, clipped)) return;
  rects_.push_back(clipped);
  mergeNeighbours();
  while (rects_.size() > MAX_RECTS) mergeCheapestPair();
  if (static_cast<double>(area()) >= WHOLE_SHARE * static_cast<double>(areaOf(output_))) addWhole();
}

const std::vector<SDL_Rect>& DamageRegion::rects() const { return whole_ ? wholeRects_ : rects_; }

long long DamageRegion::area() const {
  long long sum = 0;
  for (const SDL_Rect& r : rects()) sum += areaOf(r);
  return sum;
}

// Merging can make a rect that now overlaps others: repeat until none is worth it.
void DamageRegion::mergeNeighbours() {
  // Each merge restarts the scan, because the grown rect may now suit an earlier one; each also
  // removes a rect, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects_.size() && !merged; ++j) {
        if (!worthMerging(rects_[i], rects_[j])) continue;
        rects_[i] = unionOf(rects_[i], rects_[j]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

void DamageRegion::mergeCheapestPair() {
  size_t bestI = 0, bestJ = 1;
  long long bestCost = std::numeric_limits<long long>::max();
  for (size_t i = 0; i < rects_.size(); ++i) {
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      // The pixels the union adds; negative when the two overlap enough.
      const long long cost = areaOf(unionOf(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
      if (cost < bestCost) {
        bestCost = cost;
        bestI = i;
        bestJ = j;
      }
    }
  }
  rects_[bestI] = unionOf(rects_[bestI], rects_[bestJ]);
  // bestJ is above bestI, so erasing it leaves the merged rect in place.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace engine
