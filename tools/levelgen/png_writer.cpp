/*
 * Builds a whole PNG in memory, then writes it out in one go. The rows are compressed into a
 * single IDAT chunk between the header and the end mark.
 */
#include "tools/levelgen/png_writer.h"

#include <zlib.h>

#include <fstream>

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  // Highest byte first, the order PNG asks for: 0x01020304 goes out as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so it starts after the length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string* error) {
  // Each row starts with filter type 0 (none).
  const size_t row = static_cast<size_t>(width) * 3;
  // Two pixels a row make 7 bytes here: the filter byte and 6 of colour. rgb must hold all width x
  // height x 3 bytes, as the copy does not check.
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + static_cast<long>(row * y), rgb.begin() + static_cast<long>(row * (y + 1)));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
    if (error) *error = path + ": the picture could not be compressed";
    return false;
  }
  // compress2 has set packedSize to the real length; without the cut, the unused tail would land
  // in the chunk.
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(width));
  put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    if (error) *error = path + ": cannot be written";
    return false;
  }
  return true;
}
