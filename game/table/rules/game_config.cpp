#include "game/table/rules/game_config.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct PriceRow {
  int32_t below;  // the row applies to levels below this one
  int32_t cost, wild, undo, add5;
};

// From level 2000 on the prices follow the per-hundred formulas below.
constexpr std::array<PriceRow, 12> ROWS = {{
    {10, 1000, 1000, 100, 250},
    {20, 1000, 1000, 100, 500},
    {30, 1500, 1500, 200, 800},
    {40, 1500, 2500, 200, 1000},
    {50, 1500, 4000, 200, 1500},
    {60, 1500, 4000, 200, 2000},
    {90, 2000, 5500, 300, 3000},
    {150, 2250, 6750, 500, 4000},
    {230, 2500, 7500, 600, 4500},
    {310, 2750, 8250, 700, 5000},
    {1900, 3000, 8500, 750, 5500},
    {2000, 3250, 9750, 800, 6500},
}};

const PriceRow* rowFor(int32_t lv) {
  for (const auto& row : ROWS)
    if (lv < row.below) return &row;
  return nullptr;
}

// The table's price in `column`, or past the table perHundred coins for each
// full hundred levels, less `offset`. A level far beyond the last one (a
// damaged save) costs the most a coin count can hold rather than overflowing.
int32_t price(int32_t lv, int32_t PriceRow::*column, int32_t perHundred, int32_t offset) {
  if (const auto* row = rowFor(lv)) return row->*column;
  const int64_t formula = int64_t{perHundred} * (lv / 100) - offset;
  return static_cast<int32_t>(std::min<int64_t>(formula, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t GameConfig::getCostByLv(int32_t lv) { return price(lv, &PriceRow::cost, 250, 1500); }
int32_t GameConfig::getWildByLv(int32_t lv) { return price(lv, &PriceRow::wild, 750, 4500); }
int32_t GameConfig::getUndoByLv(int32_t lv) { return price(lv, &PriceRow::undo, 50, 150); }
int32_t GameConfig::getAdd5ByLv(int32_t lv) { return price(lv, &PriceRow::add5, 500, 3000); }

int32_t GameConfig::getClearByLv(int32_t lv) { return getCostByLv(lv) - 100; }
int32_t GameConfig::getUndoRiseByLv(int32_t lv) { return getUndoByLv(lv) / 2; }
int32_t GameConfig::getAdd5RiseByLv(int32_t lv) { return getAdd5ByLv(lv) / 2; }
