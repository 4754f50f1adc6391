/*
 * Decodes UTF-8 into code points, works on those, and encodes the result again. characterCount is
 * the strict entry point: it reports malformed text, while trimmed and foldCase drop malformed
 * bytes silently, so text should pass characterCount first. hasControlCharacter works on the raw
 * bytes instead.
 */
#include "server/text_rules.h"

#include <vector>

namespace {

// Decodes one strict UTF-8 sequence at `at`; returns its length, 0 when malformed.
size_t decode(std::string_view text, size_t at, char32_t& out) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  size_t length;
  char32_t value;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop reads on, so a sequence cut off by the end of the text is malformed
  // and never read past its end.
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by sequence length, giving the least value that needs that many bytes; entries 0 and 1
  // are fillers.
  static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes E0 81 81 decode to 0x41, below the 0x800 that three bytes require, so they are
  // refused as an overlong "A". ED A0 80 gives 0xD800, a surrogate, and is refused too.
  if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  char32_t c = 0;
  for (size_t at = 0; at < text.size();) {
    size_t length = decode(text, at, c);
    if (length == 0) {
      ++at;  // callers validated the text; a stray byte is skipped
      continue;
    }
    out.push_back(c);
    at += length;
  }
  return out;
}

// Picks the shortest form by value: 0xE9 needs two bytes, 0xC0 | 3 and 0x80 | 0x29, which are C3
// A9.
void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A pairs: upper case on the even code point, except 0139-0148 and 0179-017E (odd).
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  // In these two ranges the capital is odd and its small letter follows it: 0x139 becomes 0x13A,
  // and 0x13A stays.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  // The small form of this letter lies back in Latin-1, so no range rule reaches it.
  if (c == 0x178) return 0xFF;
  // 0x3A2 is an unassigned gap in the Greek capitals.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // This Cyrillic block lies 0x50 before its small letters, not 0x20: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

}  // namespace

std::optional<size_t> characterCount(std::string_view text) {
  size_t count = 0;
  char32_t c = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    size_t length = decode(text, at, c);
    if (length == 0) return std::nullopt;
    at += length;
  }
  return count;
}

std::string trimmed(std::string_view text) {
  std::vector<char32_t> points = codePoints(text);
  // Trimming works on code points because many of the spaces take several bytes. In text made up
  // of spaces, begin runs up to end and the result is empty.
  size_t begin = 0, end = points.size();
  while (begin < end && isSpace(points[begin])) ++begin;
  while (end > begin && isSpace(points[end - 1])) --end;
  std::string out;
  for (size_t i = begin; i < end; ++i) encode(points[i], out);
  return out;
}

bool hasControlCharacter(std::string_view text, bool allowLineBreaks) {
  for (char c : text) {
    // Where char is signed, the bytes of multi-byte characters are negative and would pass for
    // control characters below 0x20. As unsigned values they are 0x80 or more, so the text needs
    // no decoding here.
    auto byte = static_cast<unsigned char>(c);
    if (allowLineBreaks && byte == '\n') continue;
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

std::string foldCase(std::string_view text) {
  std::string out;
  for (char32_t c : codePoints(text)) encode(lower(c), out);
  return out;
}
