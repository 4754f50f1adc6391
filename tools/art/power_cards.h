#pragma once
// The systematic special faces: colour cards (a suit-coloured card showing only
// a rank) and plus cards (purple, standing for two ranks at once).
#include <string>

namespace art {

inline constexpr double kPlusWidth = 121;
inline constexpr double kPlusHeight = 188;

// red: a red colour card ("card/red_N"), else black ("card/black_N").
std::string colourCardSvg(bool red, int rank);

// n = 1..6; 1-3 count as red cards and 4-6 as black ones, shown by the suit marks.
std::string plusCardSvg(int n);

}  // namespace art
