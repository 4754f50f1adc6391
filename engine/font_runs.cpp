/*
 * Splits text into stretches that each need one font, going by whole characters so no sequence is
 * cut.
 */
#include "engine/font_runs.h"

#include "engine/core/utf8.h"

namespace engine {

std::vector<FontRun> splitFontRuns(std::string_view text, const GlyphCheck& primaryHas, const GlyphCheck& fallbackHas) {
  std::vector<FontRun> runs;
  for (size_t i = 0; i < text.size();) {
    std::optional<Utf8Char> c = readUtf8(text, i);
    size_t length = c ? c->length : 1;
    // Characters neither font has, and malformed bytes, stay with the primary font.
    bool fallback = c && fallbackHas && !primaryHas(c->codepoint) && fallbackHas(c->codepoint);
    if (runs.empty() || runs.back().fallback != fallback) runs.push_back({"", fallback});
    runs.back().text.append(text.substr(i, length));
    i += length;
  }
  return runs;
}

}  // namespace engine
