/*
 * Finds which cards of a level are left to chance, puts that list into words, and fills the gaps.
 * fixDeal deals the level on a table model, copies the dealt values back, then draws the open pile
 * positions from that model's deck, so tableau and pile share one supply of numbers.
 */
#include "game/table/rules/fixed_deal.h"

#include <set>
#include <sstream>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/table_model.h"

OpenCards openCardsOf(const MapData& map) {
  OpenCards open;
  std::set<int32_t> fixedNumbers;
  for (const CardData& d : map.gameCardList) {
    bool fixed = d.point != 0;
    // Only normal cards also need a suit and count as repeats: of two equal ones the second is
    // open, while a special card needs just a rank.
    if (fixed && d.specialType == CardSpecial::Normal)
      fixed = d.color != 0 && fixedNumbers.insert(cardNumber(d.color, d.point)).second;
    if (!fixed) open.tableauKeys.push_back(d.key);
  }
  std::vector<bool> listed(static_cast<size_t>(map.drawCardSize), false);
  for (const std::string& entry : map.drawCardList)
    if (auto parsed = parseDrawListEntry(entry, map.drawCardSize)) listed[static_cast<size_t>(parsed.value->position)] = true;
  for (int32_t p = 0; p < map.drawCardSize; ++p)
    if (!listed[static_cast<size_t>(p)]) open.drawPositions.push_back(p);
  return open;
}

std::string describeOpenCards(const OpenCards& open) {
  std::ostringstream text;
  if (!open.tableauKeys.empty()) {
    text << "tableau cards";
    for (int32_t k : open.tableauKeys) text << ' ' << k;
  }
  if (!open.drawPositions.empty()) {
    text << (open.tableauKeys.empty() ? "draw positions" : "; draw positions");
    for (int32_t p : open.drawPositions) text << ' ' << p;
  }
  return text.str();
}

MapData fixDeal(const MapData& map, int32_t level, RuleRandom& random) {
  TableModel model(random, level);
  model.deal(map, false);
  MapData fixed = map;
  for (CardData& d : fixed.gameCardList) {
    const TableCard& dealt = model.card(d.key);
    d.point = dealt.point;
    if (d.specialType == CardSpecial::Normal) d.color = dealt.color;
  }
  const OpenCards open = openCardsOf(map);
  // The pile deals its top card first.
  for (auto it = open.drawPositions.rbegin(); it != open.drawPositions.rend(); ++it) {
    // Entries count cards from 1 but the deck counts from 0: position 4 with number 0 becomes
    // "4#1".
    const int32_t n = model.deck().getCard();
    fixed.drawCardList.push_back(std::to_string(*it) + "#" + std::to_string(n + 1));
  }
  return fixed;
}
