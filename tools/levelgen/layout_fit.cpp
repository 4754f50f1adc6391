#include "tools/levelgen/layout_fit.h"

#include <algorithm>
#include <cmath>

#include "game/table/rules/cover_rule.h"
#include "game/table/rules/layout_rules.h"

namespace {

constexpr int REPAIR_ROUNDS = 60;
constexpr int FIT_ROUNDS = 6;
// The picture's centre: halfway between the top bar and the draw row.
constexpr double CENTRE_Y = (552.0 + -402.0) / 2;
constexpr double MARGIN = 2;

double normalised(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

CardRect rectOf(const Slot& s) { return {s.x, s.y, s.rot}; }

// Pairs each slot with its mirror image about x = 0, where there is one.
void findMirrors(std::vector<Slot>& slots) {
  for (Slot& s : slots) s.mirror = -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].mirror >= 0 || std::fabs(slots[i].x) < 0.5) continue;
    for (size_t j = i + 1; j < slots.size(); ++j) {
      const Slot& a = slots[i];
      const Slot& b = slots[j];
      if (b.mirror >= 0 || std::fabs(a.x + b.x) > 0.5 || std::fabs(a.y - b.y) > 0.5) continue;
      if (std::fabs(normalised(a.rot + b.rot)) > 0.5) continue;
      slots[i].mirror = static_cast<int>(j);
      slots[j].mirror = static_cast<int>(i);
      break;
    }
  }
}

struct Box {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

Box cornerBox(const std::vector<Slot>& slots) {
  Box b;
  for (const Slot& s : slots) {
    for (const BoardPoint& p : rectCorners(rectOf(s))) {
      b.minX = std::min(b.minX, p.x);
      b.maxX = std::max(b.maxX, p.x);
      b.minY = std::min(b.minY, p.y);
      b.maxY = std::max(b.maxY, p.y);
    }
  }
  return b;
}

// Shrinks the spacing (never the cards) until the corners fit, then centres
// the picture in the board area.
double fitIntoBoard(std::vector<Slot>& slots) {
  const BoardArea area;
  double shrink = 1;
  for (int round = 0; round < 40; ++round) {
    const Box b = cornerBox(slots);
    const double w = b.maxX - b.minX, h = b.maxY - b.minY;
    const double roomW = 2 * (area.cornerX - MARGIN), roomH = area.cornerYMax - area.cornerYMin - 2 * MARGIN;
    const double cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2;
    double scale = 1;
    if (w > roomW) scale = std::min(scale, 0.985 * (roomW - CARD_WIDTH) / std::max(1.0, w - CARD_WIDTH));
    if (h > roomH) scale = std::min(scale, 0.985 * (roomH - CARD_HEIGHT) / std::max(1.0, h - CARD_HEIGHT));
    for (Slot& s : slots) {
      s.x = (s.x - cx) * scale;
      s.y = (s.y - cy) * scale + CENTRE_Y;
    }
    shrink *= scale;
    if (scale >= 1) break;
  }
  // Keep centres inside the centre limits too.
  for (Slot& s : slots) {
    s.x = std::clamp(s.x, -area.centreX, area.centreX);
    s.y = std::clamp(s.y, area.centreYMin, area.centreYMax);
  }
  return shrink;
}

// Moves cards that merely touch until every pair either overlaps plainly or
// keeps a gap: the one above moves, by whichever is less, away to a gap or in
// to a plain overlap, its mirror image alike.
bool repairTouches(std::vector<Slot>& slots) {
  for (int round = 0; round < REPAIR_ROUNDS; ++round) {
    bool moved = false;
    for (size_t i = 0; i < slots.size(); ++i) {
      for (size_t j = i + 1; j < slots.size(); ++j) {
        if (surelyApart(rectOf(slots[i]), rectOf(slots[j]), PLAIN_GAP)) continue;
        const double depth = overlapDepth(rectOf(slots[i]), rectOf(slots[j]));
        if (depth >= PLAIN_OVERLAP || depth <= -PLAIN_GAP) continue;
        double dx = slots[j].x - slots[i].x, dy = slots[j].y - slots[i].y;
        const double len = std::hypot(dx, dy);
        if (len < 1e-6) {
          dx = 0;
          dy = 1;
        } else {
          dx /= len;
          dy /= len;
        }
        const double apart = depth + PLAIN_GAP + 0.6, together = PLAIN_OVERLAP + 0.6 - depth;
        const double step = apart <= together ? apart : -together;
        // A card on the centre line keeps to it: the other card (with its mirror image) moves instead.
        size_t mover = j;
        double sign = 1;
        if (std::fabs(slots[j].x) < 0.5 && std::fabs(slots[i].x) >= 0.5) {
          mover = i;
          sign = -1;
        }
        const int m = slots[mover].mirror;
        if (m == static_cast<int>(i) || m == static_cast<int>(j)) {
          // Mirror images of each other: both move sideways.
          const double half = step / 2 * (slots[j].x >= 0 ? 1 : -1);
          slots[j].x += half;
          slots[i].x -= half;
        } else if (std::fabs(slots[mover].x) < 0.5) {
          slots[mover].y += (dy >= 0 ? 1 : -1) * step * sign;  // both on the centre line: up or down
        } else {
          slots[mover].x += dx * step * sign;
          slots[mover].y += dy * step * sign;
          if (m >= 0) {
            slots[static_cast<size_t>(m)].x -= dx * step * sign;
            slots[static_cast<size_t>(m)].y += dy * step * sign;
          }
        }
        moved = true;
      }
    }
    if (!moved) return true;
  }
  return false;
}

std::vector<CardData> cardsOf(const std::vector<Slot>& slots) {
  std::vector<CardData> cards;
  for (size_t i = 0; i < slots.size(); ++i) {
    CardData d;
    d.key = static_cast<int32_t>(i);
    // To a tenth of a unit, and never "-0".
    d.position = {static_cast<float>(std::round(slots[i].x * 10) / 10 + 0.0),
                  static_cast<float>(std::round(slots[i].y * 10) / 10 + 0.0), 0};
    d.rotate = static_cast<float>(std::round(normalised(slots[i].rot) * 10) / 10 + 0.0);
    cards.push_back(d);
  }
  const auto covers = coverLists(cards);
  for (size_t i = 0; i < cards.size(); ++i) cards[i].preCardList = covers[i];
  return cards;
}

// Removes the upper card of every pair that still touches, with its mirror image.
void dropTouching(std::vector<Slot>& slots) {
  std::vector<bool> drop(slots.size(), false);
  for (size_t i = 0; i < slots.size(); ++i)
    for (size_t j = i + 1; j < slots.size(); ++j) {
      if (drop[i] || drop[j] || surelyApart(rectOf(slots[i]), rectOf(slots[j]), PLAIN_GAP)) continue;
      const double depth = overlapDepth(rectOf(slots[i]), rectOf(slots[j]));
      if (depth < PLAIN_OVERLAP && depth > -PLAIN_GAP) {
        drop[j] = true;
        if (slots[j].mirror >= 0) drop[static_cast<size_t>(slots[j].mirror)] = true;
      }
    }
  std::vector<Slot> kept;
  for (size_t i = 0; i < slots.size(); ++i)
    if (!drop[i]) kept.push_back(slots[i]);
  slots = kept;
}

}  // namespace

std::vector<std::string> cardListFaults(const std::vector<CardData>& cards) {
  MapData map;
  map.gameCardList = cards;
  return layoutFaults(map);
}

FittedLayout fitLayout(const Sketch& sketch) {
  std::vector<Slot> slots = sketch.slots;
  for (Slot& s : slots) s.rot = normalised(s.rot);
  // Lower layers first; within a layer the top row first, then left to right.
  std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (std::fabs(a.y - b.y) > 0.5) return a.y > b.y;
    return a.x < b.x;
  });
  FittedLayout out;
  for (int round = 0; round < FIT_ROUNDS; ++round) {
    findMirrors(slots);
    const double shrink = fitIntoBoard(slots);
    if (round == 0) out.shrink = shrink;
    const bool settled = repairTouches(slots);
    if (round == FIT_ROUNDS - 1 || (settled && cardListFaults(cardsOf(slots)).empty())) break;
    if (!settled || round >= 2) dropTouching(slots);
  }
  out.cards = cardsOf(slots);
  out.faults = cardListFaults(out.cards);
  return out;
}
