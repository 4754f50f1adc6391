/*
 * Turns colour text into float channels, falling back to white at the first malformed part.
 */
#include "engine/core/math.h"

#include <optional>

namespace engine {

namespace {

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

Color Color::hex(std::string_view text) {
  if (text.empty() || text.front() != '#') return white();
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return white();
  // Alpha stays 1 when only six digits follow. "#FF8000" gives 255/255 = 1, then 8 * 16 + 0 = 128,
  // so 128/255 or about 0.502, then 0.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    auto hi = hexDigit(text[2 * i]);
    auto lo = hexDigit(text[2 * i + 1]);
    if (!hi || !lo) return white();
    channels[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
