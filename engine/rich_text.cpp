/*
 * Turns label markup into lines of styled runs in a single pass over the bytes. The parser keeps
 * one stack of colours and one of sizes: a recognised tag pushes or pops, and ordinary text is
 * appended in the style on top, opening a new run when that style differs from the last run's. A
 * newline starts a line without touching the stacks, so an open tag carries on across line breaks.
 */
#include "engine/rich_text.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// The colour names the debug overlay and the game's texts use.
struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr NamedColor NAMED_COLORS[] = {
    {"red", {1, 0, 0, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"green", {0, 128.0f / 255, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
};

bool isHexColor(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return false;
  if (value[0] != '#') return false;
  // The cast matters: isxdigit is undefined for negative values, which bytes above 127 can be as
  // plain char.
  for (char c : value.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string_view unquote(std::string_view value) {
  // The length test keeps a lone quote whole, as it would otherwise match itself at both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> parseSize(std::string_view value) {
  float size = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number above zero: "35" passes, while "35px", "+35", "" and "0" are
  // refused and the tag stays visible.
  if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

// The style in force: stacks so that nested tags close back to the outer style.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
};

class Parser {
 public:
  // Starts with one line so that append() has a back() to write to; empty text therefore gives one
  // empty line.
  Parser(float baseSize, bool rich) : baseSize_(baseSize), rich_(rich) { lines_.emplace_back(); }

  std::vector<TextLine> parse(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      if (c == '\n') {
        lines_.emplace_back();
        ++i;
        continue;
      }
      if (c == '<' && rich_) {
        // If no tag is recognised, only the "<" is appended and scanning resumes right after it,
        // so in "<b<color=red>" the second "<" still opens a valid tag.
        size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && applyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      append(c);
      ++i;
    }
    // Moves the result out, so a Parser is good for one call.
    return std::move(lines_);
  }

 private:
  bool applyTag(std::string_view tag) {
    // Each closing tag pops its own stack, so colours and sizes may overlap without closing in
    // reverse order.
    if (tag == "/color") return pop(style_.colors);
    if (tag == "/size") return pop(style_.sizes);
    size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view key = tag.substr(0, eq);
    // Nothing is trimmed: "<color = red>" has the key "color " with a space and matches no tag.
    std::string_view value = unquote(tag.substr(eq + 1));
    if (key == "color") {
      auto color = parseTagColor(value);
      if (!color) return false;
      style_.colors.push_back(*color);
      return true;
    }
    if (key == "size") {
      auto size = parseSize(value);
      if (!size) return false;
      style_.sizes.push_back(*size);
      return true;
    }
    return false;
  }

  template <class T>
  static bool pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  void append(char c) {
    std::optional<Color> color;
    if (!style_.colors.empty()) color = style_.colors.back();
    float size = style_.sizes.empty() ? baseSize_ : style_.sizes.back();
    auto& runs = lines_.back().runs;
    // Compares styles, not tags, so "a<color=red></color>b" stays one run, "ab". The bytes of a
    // multi-byte character share a style and stay together.
    if (runs.empty() || runs.back().color != color || runs.back().size != size)
      runs.push_back({"", color, size});
    runs.back().text.push_back(c);
  }

  float baseSize_;
  bool rich_;
  Style style_;
  std::vector<TextLine> lines_;
};

}  // namespace

std::optional<Color> parseTagColor(std::string_view value) {
  for (const auto& named : NAMED_COLORS)
    if (value == named.name) return named.color;
  if (isHexColor(value)) return Color::hex(value);
  return std::nullopt;
}

std::vector<TextLine> parseRichText(std::string_view text, float baseSize, bool rich) {
  return Parser(baseSize, rich).parse(text);
}

std::string plainText(const std::vector<TextLine>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.push_back('\n');
    for (const auto& run : lines[i].runs) out += run.text;
  }
  return out;
}

}  // namespace engine
