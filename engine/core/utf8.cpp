/*
 * Decodes the single UTF-8 sequence at a byte offset, reporting its length so the caller can step
 * on.
 */
#include "engine/core/utf8.h"

namespace engine {

std::optional<Utf8Char> readUtf8(std::string_view text, size_t at) {
  if (at >= text.size()) return std::nullopt;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  if (lead < 0x80)
    length = 1;
  else if ((lead & 0xE0) == 0xC0)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0)
    length = 4;
  // Length is still 0 for a continuation byte or a lead of 0xF8 and above.
  if (length == 0 || at + length > text.size()) return std::nullopt;
  static constexpr unsigned char LEAD_MASK[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t codepoint = lead & LEAD_MASK[length];
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    codepoint = (codepoint << 6) | (byte(i) & 0x3F);
  }
  return Utf8Char{codepoint, length};
}

}  // namespace engine
