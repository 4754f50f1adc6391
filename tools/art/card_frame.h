#pragma once
// The paper every card is printed on: the cream face, its 1-unit edge and a
// soft shade along the bottom, filling exactly the card box so cards align.
#include "svg_doc.h"

namespace art {

inline constexpr double kCardWidth = 94;
inline constexpr double kCardHeight = 142;
inline constexpr double kCardRadius = 8;

void addCardFrame(SvgDoc& doc, double width = kCardWidth, double height = kCardHeight, double radius = kCardRadius);

// The rank as printed in the corners: "A", "2".."10", "J", "Q", "K".
const char* rankLabel(int rank);

// Bold DejaVu text centred on x with its baseline at y; "10" is narrowed so it
// keeps the width of one wide letter.
std::string rankText(const std::string& label, double x, double baseline, double size, const std::string& fill,
                     const std::string& extra = "");

}  // namespace art
