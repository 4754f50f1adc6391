#pragma once
// Writes 8-bit RGB pictures as PNG files (zlib does the compression).
#include <cstdint>
#include <string>
#include <vector>

// `rgb` holds width x height pixels, three bytes each, rows top first.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
              std::string* error = nullptr);
