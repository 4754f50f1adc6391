#pragma once
// Level files on disk: read with the game's own parser (errors name the file
// and the fault) and written in the layout of the hand-made levels, one card
// a line, coordinates to a tenth of a unit, so a run writes the same bytes.
#include <optional>
#include <string>

#include "game/table/map_data.h"

ParseResult<MapData> readLevelFile(const std::string& path);
std::string levelFileText(const MapData& map);
// Writes the text unless the file already holds it; false (with the reason) on failure.
bool writeTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);
// The file's text, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);
