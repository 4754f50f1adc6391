#include "game/table/rules/cover_rule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/table/rules/map_data.h"

namespace {

constexpr double DEGREES = std::numbers::pi / 180;

// A rectangle with its turn worked out once: the unit axes along its width and height.
struct Turned {
  double cx, cy, ux, uy, hw, hh;  // (ux, uy) along the width; (-uy, ux) along the height
  explicit Turned(const CardRect& r)
      : cx(r.x), cy(r.y), ux(std::cos(r.rotate * DEGREES)), uy(std::sin(r.rotate * DEGREES)), hw(r.halfW), hh(r.halfH) {}
  // Half the rectangle's extent along the unit axis (ax, ay).
  double reach(double ax, double ay) const {
    return hw * std::fabs(ux * ax + uy * ay) + hh * std::fabs(-uy * ax + ux * ay);
  }
};

// How far the two overlap along the unit axis (ax, ay); below 0 the gap.
double overlapAlong(const Turned& a, const Turned& b, double ax, double ay) {
  const double centres = std::fabs((b.cx - a.cx) * ax + (b.cy - a.cy) * ay);
  return a.reach(ax, ay) + b.reach(ax, ay) - centres;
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
  const Turned ta(a), tb(b);
  // Two rectangles are apart exactly when one of their four edge normals separates them.
  double depth = overlapAlong(ta, tb, ta.ux, ta.uy);
  depth = std::min(depth, overlapAlong(ta, tb, -ta.uy, ta.ux));
  depth = std::min(depth, overlapAlong(ta, tb, tb.ux, tb.uy));
  depth = std::min(depth, overlapAlong(ta, tb, -tb.uy, tb.ux));
  return depth;
}

bool surelyApart(const CardRect& a, const CardRect& b, double gap) {
  // The separation along the best edge normal is at least the distance left
  // between the circumcircles over the square root of two.
  const double ra = std::sqrt(a.halfW * a.halfW + a.halfH * a.halfH), rb = std::sqrt(b.halfW * b.halfW + b.halfH * b.halfH);
  const double reach = ra + rb + gap * std::numbers::sqrt2;
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy > reach * reach;
}

bool coversCard(const CardRect& lower, const CardRect& upper) { return overlapDepth(lower, upper) > COVER_SLIVER; }

std::vector<std::vector<int32_t>> coverLists(const std::vector<CardData>& cards) {
  std::vector<std::vector<int32_t>> lists(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    const CardRect lower = cardRect(cards[i]);
    for (size_t k = i + 1; k < cards.size(); ++k) {
      const CardRect upper = cardRect(cards[k]);
      if (!surelyApart(lower, upper, 0) && coversCard(lower, upper)) lists[i].push_back(static_cast<int32_t>(k));
    }
  }
  return lists;
}
