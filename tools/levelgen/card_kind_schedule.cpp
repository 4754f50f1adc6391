/*
 * Decides which special cards a level gets and where they lie, and checks finished levels against
 * the same rules. planSpecials picks codes for the tableau and values for the draw pile;
 * placeSpecials then writes the codes into the cards, and drawListFor turns the values into draw
 * list entries. scheduleFaults reads a whole map and tests it against specialKinds, the table that
 * planning also draws on. Ice links these steps: its strikes are weighed against the hammers,
 * which should not lie under ice themselves.
 */
#include "tools/levelgen/card_kind_schedule.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/cover_rule.h"
#include "game/table/rules/layout_rules.h"

namespace {

// How long a new kind keeps showing up more often than the others.
constexpr int32_t FRESH_LEVELS = 40;
// Most of a kind on one level (the solver keeps a few bits per chain, ice and arrow card).
const std::map<std::string, int> MOST = {{"plus", 3}, {"give", 3}, {"ice", 4},    {"wild", 2},  {"colour", 6},
                                         {"colour wild", 2}, {"coin", 3}, {"chain", 6}, {"arrow", 3}, {"double ice", 2}};

// The share of special cards: 0.05 at level 15, about 0.15 near level 415 and 0.22 from level 1600
// on. At level 215 early is 0.5, which gives 0.10, or 3 cards of 30.
double density(int32_t level) {
  if (level < 15) return 0;
  const double early = std::min(1.0, (level - 15) / 400.0), late = std::clamp((level - 400) / 1200.0, 0.0, 1.0);
  return 0.05 + 0.10 * early + 0.07 * late;
}

// An unknown name yields the table's first kind, not an error.
const SpecialKind& kindNamed(const std::string& name) {
  for (const SpecialKind& k : specialKinds())
    if (name == k.name) return k;
  return specialKinds().front();
}

// One unit of a kind: its cards (ice comes with the hammers that break it).
std::vector<int32_t> unitOf(const SpecialKind& kind, Chance& chance) {
  const std::string name = kind.name;
  if (name == "ice") return {CardCode::Ice, CardCode::Hammer};
  if (name == "double ice") return {CardCode::DoubleIce, CardCode::Hammer, CardCode::Hammer};
  return {chance.pick(kind.codes)};
}

// Acts just on the exact level where a kind with a tip begins; other levels get an empty list.
// Kinds named here get a fixed set, while plus falls through to a random code.
std::vector<int32_t> introduction(int32_t level, Chance& chance) {
  for (const SpecialKind& k : specialKinds()) {
    if (!k.hasTip || k.firstLevel != level) continue;
    const std::string name = k.name;
    if (name == "give") return {CardSpecial::Give, CardSpecial::Give};
    if (name == "ice") return {CardCode::Ice, CardCode::Hammer};
    if (name == "wild") return {CardSpecial::Wild};
    if (name == "colour") return {CardSpecial::Red, CardSpecial::Red, CardSpecial::Black, CardSpecial::Black};
    if (name == "colour wild") return {CardSpecial::Red_Wild, CardSpecial::Black_Wild};
    return {chance.pick(k.codes)};
  }
  return {};
}

// Each card's covers, near and far: over[i][k] when card k lies above card i,
// on it or on a card above it. Any number of cards (a hand-made file may hold more than 64).
using CoverSets = std::vector<std::vector<bool>>;

// Works from the last card to the first and copies each cover's own finished set, so a cover must
// have a higher index than the card beneath it. If card 2 lists 5 and card 5 lists 7, card 2 ends
// up with both.
CoverSets coveredBy(const std::vector<CardData>& cards) {
  const size_t n = cards.size();
  CoverSets over(n, std::vector<bool>(n, false));
  for (size_t i = n; i-- > 0;)
    for (int32_t k : cards[i].preCardList) {
      // Index 0 is skipped too: in this order the first card has none below it to cover.
      if (k <= 0 || static_cast<size_t>(k) >= n) continue;
      const auto above = static_cast<size_t>(k);
      over[i][above] = true;
      for (size_t j = 0; j < n; ++j)
        if (over[above][j]) over[i][j] = true;
    }
  return over;
}

bool anyOf(const std::vector<bool>& set) { return std::find(set.begin(), set.end(), true) != set.end(); }

// True when one of the cards in `over` is an ice card.
bool underIce(const std::vector<bool>& over, const std::vector<bool>& ice) {
  for (size_t j = 0; j < over.size(); ++j)
    if (over[j] && ice[j]) return true;
  return false;
}

// Shrinks the card's rectangle to its printed face and tests that against the later cards, which
// lie higher. A depth of 0, with edges just touching, still counts as clear.
bool plusFaceClear(const std::vector<CardData>& cards, size_t i) {
  CardRect face = cardRect(cards[i]);
  face.halfW = PLUS_FACE_WIDTH / 2;
  face.halfH = PLUS_FACE_HEIGHT / 2;
  for (size_t k = i + 1; k < cards.size(); ++k)
    if (overlapDepth(face, cardRect(cards[k])) > 0) return false;
  return true;
}

}  // namespace

// Built once and shared, since callers keep pointers into it and compare kinds by address. Order
// matters: the first entry is kindNamed's fallback. A new kind that joins the random mix also
// needs an entry in MOST, or MOST.at throws.
const std::vector<SpecialKind>& specialKinds() {
  static const std::vector<SpecialKind> kinds = {
      {"plus", {401, 402, 403, 404, 405, 406}, 10, true},
      {"give", {CardSpecial::Give}, 15, true},
      {"ice", {CardCode::Ice, CardCode::Hammer}, 30, true},
      {"wild", {CardSpecial::Wild}, 50, true},
      {"colour", {CardSpecial::Red, CardSpecial::Black}, 70, true},
      {"colour wild", {CardSpecial::Red_Wild, CardSpecial::Black_Wild}, 90, true},
      {"coin", {CardSpecial::Coin}, 110, false},
      {"chain", {CardSpecial::Cane, CardCode::ChainFile}, 140, false},
      {"arrow", {CardCode::ArrowUp, CardCode::ArrowDown}, 170, false},
      {"double ice", {CardCode::DoubleIce}, 220, false},
  };
  return kinds;
}

// A hammer counts as ice even when it came with double ice, because just the ice entry lists it. A
// code in no entry gives null.
const SpecialKind* kindOfCode(int32_t code) {
  for (const SpecialKind& k : specialKinds())
    if (std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end()) return &k;
  return nullptr;
}

SpecialPlan planSpecials(int32_t level, int cards, int extra, Chance& chance) {
  SpecialPlan plan;
  plan.tableau = introduction(level, chance);
  // An introducing level gets that set alone and skips the random mix, though pile values can
  // still be added.
  const bool introducing = !plan.tableau.empty();
  std::vector<const SpecialKind*> open;
  // Kinds that begin before level 15 stay out of the mix, so plus comes only as an introduction.
  for (const SpecialKind& k : specialKinds())
    if (k.firstLevel <= level && k.firstLevel >= 15) open.push_back(&k);
  int wanted = static_cast<int>(std::lround(cards * density(level))) + extra;
  // The cap is a third of the cards, rounded down; a negative extra cannot take the number below
  // 0.
  wanted = std::clamp(wanted, 0, cards / 3);
  if (!introducing && wanted > 0 && !open.empty()) {
    // Asking for more kinds than are open would keep the loop below from ending.
    const int kinds = std::min<int>(static_cast<int>(open.size()), level < 120 ? 1 : level < 500 ? chance.between(1, 2)
                                                                                                  : chance.between(1, 3));
    std::vector<const SpecialKind*> chosen;
    while (static_cast<int>(chosen.size()) < kinds) {
      // A kind met lately weighs four times as much as an old one.
      double total = 0;
      for (const SpecialKind* k : open)
        if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) total += level - k->firstLevel < FRESH_LEVELS ? 4 : 1;
      // Walks along the weights until r is used up. At level 100 they are 1, 1, 1, 4, 4, total 11;
      // an r of 5 falls to 4, 3, 2, then -2, which picks colour. If rounding leaves r above 0, the
      // outer loop draws again.
      double r = chance.uniform(0, total);
      for (const SpecialKind* k : open) {
        if (std::find(chosen.begin(), chosen.end(), k) != chosen.end()) continue;
        r -= level - k->firstLevel < FRESH_LEVELS ? 4 : 1;
        if (r <= 0) {
          chosen.push_back(k);
          break;
        }
      }
    }
    std::map<const SpecialKind*, int> units;
    // Takes the chosen kinds in turn; guard ends the loop when they have all reached their limits.
    // Units stay whole, so the count can pass wanted: 4 wanted with double ice alone gives 6.
    for (int placed = 0, guard = 0; placed < wanted && guard < 100; ++guard) {
      const SpecialKind* k = chosen[static_cast<size_t>(guard) % chosen.size()];
      // The limit counts units, so four of ice also bring four hammers.
      if (units[k] >= MOST.at(k->name)) continue;
      ++units[k];
      for (int32_t code : unitOf(*k, chance)) {
        plan.tableau.push_back(code);
        ++placed;
      }
    }
  }
  // These rolls ignore wanted and the introduction, and both may succeed. 100 is a wild, 101 and
  // 102 are colour wilds.
  if (level >= kindNamed("wild").firstLevel && chance.chance(0.12)) plan.drawValues.push_back(100);
  if (level >= kindNamed("colour wild").firstLevel && chance.chance(0.08))
    plan.drawValues.push_back(chance.chance(0.5) ? 101 : 102);
  return plan;
}

void placeSpecials(std::vector<CardData>& cards, const SpecialPlan& plan, Chance& chance) {
  // Read from preCardList, which has to be filled in before this call.
  const CoverSets over = coveredBy(cards);
  std::vector<bool> taken(cards.size(), false);
  std::vector<bool> ice(cards.size(), false);
  // Ice first, so the hammers can keep out from under it.
  std::vector<int32_t> order = plan.tableau;
  std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) { return isIceCode(a) && !isIceCode(b); });
  for (int32_t code : order) {
    std::vector<size_t> candidates, preferred;
    for (size_t i = 0; i < cards.size(); ++i) {
      if (taken[i]) continue;
      const bool covered = anyOf(over[i]);
      // A hammer under ice could be locked in by the very card it should break.
      if (code == CardCode::Hammer && underIce(over[i], ice)) continue;
      if (isPlusCode(code) && !plusFaceClear(cards, i)) continue;
      candidates.push_back(i);
      // Cards that pay out or surprise when uncovered belong under something.
      const bool hides = code == CardSpecial::Give || code == CardSpecial::Coin || code == CardSpecial::Wild ||
                         isArrowCode(code) || code == CardCode::Hammer;
      if (!hides || covered) preferred.push_back(i);
    }
    // Without a preferred card, any allowed one will do; without an allowed one, the code is
    // dropped.
    const std::vector<size_t>& from = preferred.empty() ? candidates : preferred;
    if (from.empty()) continue;
    const size_t i = chance.pick(from);
    taken[i] = true;
    cards[i].specialType = code;
    if (isIceCode(code)) ice[i] = true;
  }
  // An ice card that found no hammer (or a hammer that found no ice) would stay for good.
  int strikes = 0, hammers = 0;
  for (const CardData& d : cards) {
    strikes += d.specialType == CardCode::Ice ? 1 : d.specialType == CardCode::DoubleIce ? 2 : 0;
    hammers += d.specialType == CardCode::Hammer;
  }
  // Goes from the last card back and clears the side in surplus: with 2 ice cards and 1 hammer,
  // the last ice card loses its type.
  for (auto it = cards.rbegin(); it != cards.rend() && hammers != strikes; ++it) {
    if (hammers > strikes && it->specialType == CardCode::Hammer) {
      it->specialType = 0;
      --hammers;
    } else if (strikes > hammers && isIceCode(it->specialType)) {
      strikes -= it->specialType == CardCode::DoubleIce ? 2 : 1;
      it->specialType = 0;
    }
  }
}

// Gives depths 4, 11, 18 and so on.
int32_t drawWildDepth(size_t index) { return 4 + 7 * static_cast<int32_t>(index); }

std::vector<std::string> drawListFor(const SpecialPlan& plan, int32_t drawCardSize) {
  std::vector<std::string> list;
  for (size_t i = 0; i < plan.drawValues.size(); ++i) {
    // Depth counts back from the last index: a pile of 20 gets its values at 15 and 8, as in
    // "15#100". A pile too short for a depth loses that value.
    const int32_t position = drawCardSize - 1 - drawWildDepth(i);
    if (position >= 0) list.push_back(std::to_string(position) + "#" + std::to_string(plan.drawValues[i]));
  }
  return list;
}

// Changes nothing in the map. Unknown card codes and entries that do not parse are passed over
// without a fault.
std::vector<std::string> scheduleFaults(const MapData& map, int32_t level) {
  std::vector<std::string> faults;
  int strikes = 0, hammers = 0;
  std::vector<const SpecialKind*> present;
  const CoverSets over = coveredBy(map.gameCardList);
  std::vector<bool> ice(map.gameCardList.size(), false);
  // Filled for the whole list first, because the ice above a hammer may come later in it.
  for (size_t i = 0; i < map.gameCardList.size(); ++i) ice[i] = isIceCode(map.gameCardList[i].specialType);
  for (const CardData& d : map.gameCardList) {
    if (d.specialType == 0) continue;
    const SpecialKind* kind = kindOfCode(d.specialType);
    if (kind) present.push_back(kind);
    if (kind && kind->firstLevel > level)
      faults.push_back("card " + std::to_string(d.key) + " is a " + kind->name + " card before level " +
                       std::to_string(kind->firstLevel));
    strikes += d.specialType == CardCode::Ice ? 1 : d.specialType == CardCode::DoubleIce ? 2 : 0;
    if (d.specialType == CardCode::Hammer) {
      ++hammers;
      // key serves as an index here, so it has to equal the card's place in the list.
      if (underIce(over[static_cast<size_t>(d.key)], ice))
        faults.push_back("hammer card " + std::to_string(d.key) + " lies under an ice card");
    }
  }
  if (strikes != hammers)
    faults.push_back(std::to_string(hammers) + " hammers for ice that takes " + std::to_string(strikes) + " strikes");
  for (const std::string& entry : map.drawCardList) {
    const auto parsed = parseDrawListEntry(entry, map.drawCardSize);
    if (!parsed) continue;
    const int32_t v = parsed.value->value;
    // Values below 100 belong to no special kind.
    const SpecialKind* kind = v == 100 ? &kindNamed("wild") : v > 100 ? &kindNamed("colour wild") : nullptr;
    if (kind) present.push_back(kind);
    if (kind && kind->firstLevel > level)
      faults.push_back("the pile holds a " + std::string(kind->name) + " card before level " +
                       std::to_string(kind->firstLevel));
  }
  // An introduced kind may appear in the tableau or in the pile; either one satisfies the check.
  for (const SpecialKind& k : specialKinds())
    if (k.hasTip && k.firstLevel == level && std::find(present.begin(), present.end(), &k) == present.end())
      faults.push_back(std::string("level ") + std::to_string(level) + " introduces " + k.name + " cards but has none");
  return faults;
}
