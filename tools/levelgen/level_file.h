#pragma once
// Level files on disk, written as compact JSON (the hand-made levels keep
// their own layout: any JSON reads alike), and the tool's plain text files;
// the game's own reader (readMapDataFile) reads them back.
#include <optional>
#include <string>

#include "game/table/rules/map_data.h"

std::string levelFileText(const MapData& map);
// Writes the text unless the file already holds it; false (with the reason) on failure.
bool writeTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);
// The file's text, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);
