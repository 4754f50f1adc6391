/*
 * Paints small pictures of levels into a raster and arranges them in a labelled grid saved as a
 * PNG. The sheet writer works out the cell sizes from the canvas size and the scale, then has each
 * board drawn below its label strip. Board positions are measured from the canvas centre with y
 * pointing up, so they are converted to raster pixels first.
 */
#include "tools/levelgen/contact_sheet.h"

#include <algorithm>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/cover_rule.h"

namespace {

constexpr double CANVAS_W = 720, CANVAS_H = 1280;
constexpr int LABEL_H = 16;
constexpr int GAP = 8;

const Rgb FELT{96, 150, 92};
const Rgb OPEN{250, 246, 232};
const Rgb BACK{70, 110, 190};
const Rgb EDGE{40, 50, 70};

// The open flag only matters for codes without a colour of their own; a covered special card still
// shows its kind.
Rgb kindColour(int32_t code, bool open) {
  switch (code) {
    case CardSpecial::Wild: return {150, 80, 200};
    case CardSpecial::Give: return {60, 180, 90};
    case CardSpecial::Coin: return {240, 200, 40};
    case CardSpecial::Red: return {220, 60, 60};
    case CardSpecial::Black: return {40, 40, 40};
    case CardSpecial::Cane: case CardCode::ChainFile: return {150, 150, 150};
    case CardSpecial::Red_Wild: return {240, 120, 170};
    case CardSpecial::Black_Wild: return {110, 110, 130};
    case CardCode::Ice: return {170, 220, 250};
    case CardCode::DoubleIce: return {90, 190, 240};
    case CardCode::Hammer: return {150, 100, 50};
    case CardCode::ArrowUp: case CardCode::ArrowDown: return {250, 150, 40};
    default:
      if (isPlusCode(code)) return {230, 180, 30};
      return open ? OPEN : BACK;
  }
}

}  // namespace

void drawThumbnail(Raster& raster, int x, int y, double scale, const MapData& map) {
  const int w = static_cast<int>(CANVAS_W * scale), h = static_cast<int>(CANVAS_H * scale);
  raster.fillRect(x, y, x + w, y + h, FELT);
  raster.fillRect(x, y, x + w, y + static_cast<int>(88 * scale), {150, 105, 60});  // the top bar
  // At scale 0.25 the board is 180 by 320 pixels, and the board point (0, 0) lands 90 right of and
  // 160 below the corner.
  auto toRaster = [&](double bx, double by) {
    return std::pair<double, double>{x + (bx + CANVAS_W / 2) * scale, y + (CANVAS_H / 2 - by) * scale};
  };
  for (const CardData& d : map.gameCardList) {
    bool open = true;
    // A card is open when all its entries here are 0, which includes an empty list.
    for (int32_t k : d.preCardList) open = open && k == 0;
    const auto [cx, cy] = toRaster(d.position.x, d.position.y);
    // Cards are painted in list order, so a later card hides the part of an earlier one that it
    // overlaps.
    raster.fillTurnedRect(cx, cy, CARD_WIDTH / 2 * scale, CARD_HEIGHT / 2 * scale, d.rotate,
                          kindColour(d.specialType, open), EDGE);
  }
  // The pile along the draw row, the current card's place beside it.
  const int n = std::min(map.drawCardSize, 40);
  // From 14 cards on, the row keeps a width of 195 units, from x = -300 to -105: 14 cards lie 15
  // apart and 40 lie 5 apart. Larger piles look the same as 40.
  const double step = n < 14 ? 15 : 195.0 / std::max(1, n - 1);
  for (int p = 0; p < n; ++p) {
    const auto [cx, cy] = toRaster(-105 - step * (n - 1) + step * p, -470);
    raster.fillTurnedRect(cx, cy, CARD_WIDTH / 2 * scale, CARD_HEIGHT / 2 * scale, 0, BACK, EDGE);
  }
}

bool writeContactSheet(const std::string& path, const std::vector<Thumbnail>& thumbs, int columns, double scale,
                       std::string* error) {
  const int cellW = static_cast<int>(CANVAS_W * scale), cellH = static_cast<int>(CANVAS_H * scale) + LABEL_H;
  // Rounds up, so 13 thumbnails in 6 columns take 3 rows. The column count must be at least 1.
  const int rows = (static_cast<int>(thumbs.size()) + columns - 1) / columns;
  Raster sheet(GAP + columns * (cellW + GAP), GAP + std::max(1, rows) * (cellH + GAP), {235, 235, 228});
  for (size_t i = 0; i < thumbs.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const int x = GAP + col * (cellW + GAP), y = GAP + row * (cellH + GAP);
    drawThumbnail(sheet, x, y + LABEL_H, scale, thumbs[i].map);
    sheet.text(x + 2, y + 4, thumbs[i].label, {30, 30, 30});
  }
  return sheet.savePng(path, error);
}
