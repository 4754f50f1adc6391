/*
 * Converts between field text and numbers with from_chars and to_chars, which ignore the locale,
 * so the decimal mark is a point.
 */
#include "game/table/editor/editor_numbers.h"

#include <charconv>
#include <cmath>

namespace {

// The text without the spaces around it.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<double> fieldNumber(const std::string& text) {
  const std::string t = trimmed(text);
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars stops after the 12 in "12a" without an error, so the end is checked too.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> fieldWhole(const std::string& text) {
  const std::string t = trimmed(text);
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string fieldText(double v) {
  char text[32];
  // Narrowing to float shows a stored 0.1f as "0.1" without its extra double digits; adding zero
  // removes a minus from -0.
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(v) + 0.0f).ptr;
  return std::string(text, end);
}
