/*
 * Works out which cards of a layout are covered by others. A card becomes a rotated rectangle, two
 * rectangles are compared along their edge directions for the depth of their overlap, and the
 * upper one covers the lower when that depth exceeds COVER_SLIVER. coverLists applies this to the
 * pairs of a layout, where a later card lies above an earlier one.
 */
#include "game/table/cover_rule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/table/map_data.h"

namespace {

constexpr double DEGREES = std::numbers::pi / 180;

// The extent of a rectangle's corners along the unit axis (ax, ay).
std::array<double, 2> projection(const std::array<BoardPoint, 4>& corners, double ax, double ay) {
  double lo = corners[0].x * ax + corners[0].y * ay, hi = lo;
  for (size_t i = 1; i < corners.size(); ++i) {
    const double p = corners[i].x * ax + corners[i].y * ay;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  return {lo, hi};
}

}  // namespace

CardRect cardRect(const CardData& card) { return {card.position.x, card.position.y, card.rotate}; }

std::array<BoardPoint, 4> rectCorners(const CardRect& r) {
  const double c = std::cos(r.rotate * DEGREES), s = std::sin(r.rotate * DEGREES);
  const double dx[4] = {-r.halfW, r.halfW, r.halfW, -r.halfW};
  const double dy[4] = {-r.halfH, -r.halfH, r.halfH, r.halfH};
  std::array<BoardPoint, 4> out{};
  for (size_t i = 0; i < 4; ++i) out[i] = {r.x + dx[i] * c - dy[i] * s, r.y + dx[i] * s + dy[i] * c};
  return out;
}

double overlapDepth(const CardRect& a, const CardRect& b) {
  const auto ca = rectCorners(a), cb = rectCorners(b);
  double depth = INFINITY;
  // Two rectangles are apart exactly when one of their four edge normals separates them.
  for (double turn : {a.rotate, a.rotate + 90, b.rotate, b.rotate + 90}) {
    const double ax = std::cos(turn * DEGREES), ay = std::sin(turn * DEGREES);
    const auto pa = projection(ca, ax, ay), pb = projection(cb, ax, ay);
    // The smallest shared length over the axes wins, and a negative one is a gap: extents 0 to 100
    // and 90 to 190 share 10, while 0 to 100 and 120 to 220 give -20.
    depth = std::min(depth, std::min(pa[1], pb[1]) - std::max(pa[0], pb[0]));
  }
  return depth;
}

bool coversCard(const CardRect& lower, const CardRect& upper) { return overlapDepth(lower, upper) > COVER_SLIVER; }

std::vector<std::vector<int32_t>> coverLists(const std::vector<CardData>& cards) {
  std::vector<std::vector<int32_t>> lists(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    const CardRect lower = cardRect(cards[i]);
    // Only later cards are tried, so a list holds rising indexes above i and the last card's list
    // stays empty.
    for (size_t k = i + 1; k < cards.size(); ++k)
      if (coversCard(lower, cardRect(cards[k]))) lists[i].push_back(static_cast<int32_t>(k));
  }
  return lists;
}
