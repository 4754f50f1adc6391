/*
 * Builds the whole WAV image in memory, a 44-byte header then the samples, and writes it out in
 * one go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sound {
namespace {

// Emits the lowest byte first whatever the host byte order, as RIFF requires.
void put32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

std::optional<std::string> writeWav(const std::filesystem::path& path, const std::vector<float>& samples,
                                    int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts only what follows this field, so the header contributes 44 - 8 = 36.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float sample : samples) {
    float clipped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 maps -1 to -32767 and 1 to 32767, so neither end overflows.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Closing flushes buffered bytes, so a late write error, like a failed open, shows in the check
  // below.
  file.close();
  if (!file) return "cannot write " + path.string();
  return std::nullopt;
}

}  // namespace sound
