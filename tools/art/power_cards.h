#pragma once
// The systematic special faces: colour cards (a suit-coloured card showing only
// a rank) and plus cards (purple, standing for two ranks at once).
#include <string>

namespace art {

inline constexpr double kPlusWidth = 121;
inline constexpr double kPlusHeight = 188;

// red: a red colour card ("card/red_N"), else black ("card/black_N").
std::string colourCardSvg(bool red, int rank);

// n = 1..6 (codes 401..406). Every plus card is dealt as a red card, so the
// red wild plays on all six and the black wild on 1-3 only: the face shows
// those wilds' stars.
std::string plusCardSvg(int n);

}  // namespace art
