/*
 * Checks a level's card layout and describes each fault as a line of text, so an empty result
 * means no check objected. Four independent checks compare the cover lists with the geometry, look
 * for near touches, test the board's limits and guard the enlarged faces of plus cards;
 * layoutFaults joins their results in that order.
 */
#include "game/table/rules/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/cover_rule.h"
#include "game/table/rules/map_data.h"

namespace {

std::string keyList(const std::vector<int32_t>& keys) {
  std::ostringstream out;
  out << "[";
  for (size_t i = 0; i < keys.size(); ++i) out << (i ? ", " : "") << keys[i];
  out << "]";
  return out.str();
}

// Keeps one decimal for the messages: 3.14 becomes 31.4, rounds to 31 and prints as 3.1.
std::string rounded(double v) {
  std::ostringstream out;
  out << std::round(v * 10) / 10;
  return out.str();
}

}  // namespace

std::vector<std::string> coverListFaults(const MapData& map) {
  std::vector<std::string> faults;
  const auto expected = coverLists(map.gameCardList);
  for (size_t i = 0; i < map.gameCardList.size(); ++i) {
    std::vector<int32_t> listed;
    for (int32_t k : map.gameCardList[i].preCardList)
      if (k != 0) listed.push_back(k);
    // The lists are compared element by element, so sorting makes the order in the file
    // irrelevant.
    std::sort(listed.begin(), listed.end());
    if (listed != expected[i])
      faults.push_back("card " + std::to_string(i) + " lists " + keyList(listed) + " but is covered by " +
                       keyList(expected[i]));
  }
  return faults;
}

std::vector<std::string> touchingFaults(const MapData& map) {
  std::vector<std::string> faults;
  const auto& cards = map.gameCardList;
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (surelyApart(cardRect(cards[i]), cardRect(cards[j]), PLAIN_GAP)) continue;
      const double depth = overlapDepth(cardRect(cards[i]), cardRect(cards[j]));
      // Depth is positive for an overlap and negative for a gap. A clear overlap or a clear gap
      // passes; the band between is the fault, with both limits themselves accepted.
      if (depth < PLAIN_OVERLAP && depth > -PLAIN_GAP)
        faults.push_back("cards " + std::to_string(i) + " and " + std::to_string(j) + " touch (depth " +
                         rounded(depth) + ")");
    }
  }
  return faults;
}

std::vector<std::string> boardAreaFaults(const MapData& map, const BoardArea& area) {
  std::vector<std::string> faults;
  for (const CardData& d : map.gameCardList) {
    const CardRect r = cardRect(d);
    const std::string name = "card " + std::to_string(d.key);
    // x is measured from the board's middle, so one limit serves both sides, while y has two
    // bounds of its own. A card whose centre is off skips the corner test, and the first bad
    // corner ends it, so a card gets at most one fault.
    if (std::fabs(r.x) > area.centreX || r.y < area.centreYMin || r.y > area.centreYMax) {
      faults.push_back(name + " has its centre off the board at (" + rounded(r.x) + ", " + rounded(r.y) + ")");
      continue;
    }
    for (const BoardPoint& p : rectCorners(r)) {
      if (std::fabs(p.x) > area.cornerX || p.y < area.cornerYMin || p.y > area.cornerYMax) {
        faults.push_back(name + " has a corner off the board at (" + rounded(p.x) + ", " + rounded(p.y) + ")");
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> plusFaceFaults(const MapData& map) {
  std::vector<std::string> faults;
  const auto& cards = map.gameCardList;
  for (const CardData& plus : cards) {
    if (!isPlusCode(plus.specialType)) continue;
    CardRect face = cardRect(plus);
    face.halfW = PLUS_FACE_WIDTH / 2;
    face.halfH = PLUS_FACE_HEIGHT / 2;
    // Later cards lie on top, so the scan starts just after the plus card, whose key serves as its
    // index.
    for (size_t k = static_cast<size_t>(plus.key) + 1; k < cards.size(); ++k)
      if (overlapDepth(face, cardRect(cards[k])) > 0)
        faults.push_back("card " + std::to_string(k) + " lies on plus card " + std::to_string(plus.key) +
                         "'s enlarged face");
  }
  return faults;
}

std::vector<std::string> layoutFaults(const MapData& map) {
  std::vector<std::string> faults;
  for (auto part : {coverListFaults(map), touchingFaults(map), boardAreaFaults(map), plusFaceFaults(map)})
    faults.insert(faults.end(), part.begin(), part.end());
  return faults;
}
