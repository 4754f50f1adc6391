#pragma once
// The label markup: "<color=red>..</color>", "<color=#7CFC00>..</color>",
// "<size=35>..</size>" (nested), and "\n" for line breaks. Parsing is a pure
// function so layout rules can be tested without fonts or a renderer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A stretch of text in one style; no colour = the label's own colour.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  float size = 0;  // canvas units
  bool operator==(const TextRun&) const = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // empty for an empty line
};

// Splits `text` into lines of styled runs. With `rich` the known tags are
// applied and removed; anything that is not a well-formed known tag (or a
// closing tag with nothing open) stays visible as typed.
std::vector<TextLine> parseRichText(std::string_view text, float baseSize, bool rich);

// "red", "yellow", "green", "white", "black", "#RRGGBB", "#RRGGBBAA"; else nullopt.
std::optional<Color> parseTagColor(std::string_view value);

// The visible characters, tags removed, lines joined by "\n".
std::string plainText(const std::vector<TextLine>& lines);

}  // namespace engine
