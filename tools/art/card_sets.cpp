/*
 * Picks the drawing function for a sprite name by trying each known prefix in turn and reading the
 * number behind it. A name that fits no prefix, or whose number is out of range, falls through to
 * nullopt, so the drawing functions are reached only with ranks 1 to 13 or plus numbers 1 to 6.
 */
#include "card_sets.h"

#include <charconv>
#include <string_view>

#include "card_face.h"
#include "power_cards.h"
#include "suit_shapes.h"

namespace art {
namespace {

// The number after `prefix` when it is the whole rest of the name and within [low, high].
std::optional<int> numberAfter(std::string_view name, std::string_view prefix, int low, int high) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is not a digit, so the end check refuses "3x". An
  // empty rest or an overflowing number sets the error, and refusing a leading zero means "03" is
  // no second name for "3".
  if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0')) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> generatedCardSvg(const std::string& name) {
  struct SuitPrefix {
    const char* prefix;
    int suit;
  };
  static const SuitPrefix suits[] = {
      {"card/fang_", kDiamond}, {"card/mei_", kClub}, {"card/ai_", kHeart}, {"card/hei_", kSpade}};
  for (const SuitPrefix& entry : suits) {
    if (auto rank = numberAfter(name, entry.prefix, 1, 13)) return suitFaceSvg(entry.suit, *rank);
  }
  if (auto rank = numberAfter(name, "card/red_", 1, 13)) return colourCardSvg(true, *rank);
  if (auto rank = numberAfter(name, "card/black_", 1, 13)) return colourCardSvg(false, *rank);
  if (auto n = numberAfter(name, "card/plus_", 1, 6)) return plusCardSvg(*n);
  return std::nullopt;
}

}  // namespace art
