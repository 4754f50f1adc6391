#pragma once
// Splitting a line of text by the font that draws each character: the
// primary font where it has the glyph, else the fallback font (the CJK one)
// where that has it, else the primary again, which shows its missing-glyph
// box. Pure, so the rule is testable without fonts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontRun {
  std::string text;
  bool fallback = false;  // drawn with the fallback font
  bool operator==(const FontRun&) const = default;
};

using GlyphCheck = std::function<bool(char32_t)>;

// Neighbouring characters of one font share a run. Bytes that are not valid
// UTF-8 stay with the primary font; a null `fallbackHas` means no fallback.
std::vector<FontRun> splitFontRuns(std::string_view text, const GlyphCheck& primaryHas, const GlyphCheck& fallbackHas);

}  // namespace engine
