#pragma once
// Thumbnails of levels as the table shows them: the board area with its
// cards in key order (face-down cards darker than open ones, special kinds in
// their own colours) and the draw pile, labelled, in a grid on one sheet.
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"
#include "tools/levelgen/raster.h"

struct Thumbnail {
  std::string label;
  MapData map;
};

// The board at `scale` (canvas units to pixels) with its top-left corner at (x, y).
void drawThumbnail(Raster& raster, int x, int y, double scale, const MapData& map);
bool writeContactSheet(const std::string& path, const std::vector<Thumbnail>& thumbs, int columns, double scale,
                       std::string* error = nullptr);
