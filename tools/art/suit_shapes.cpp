/*
 * Maps suit numbers to colours and symbol outlines, and places a symbol on a card. The three
 * colour functions rest on isRed, so the two red suits share one set of colours and the black
 * suits another.
 */
#include "suit_shapes.h"

#include "svg_doc.h"

namespace art {

// Setting bit 1 turns 1 and 3 into 3, while 2 stays 2 and 4 becomes 6, so only diamond and heart
// pass.
bool isRed(int suit) { return (suit | 2) == 3; }

const char* suitColour(int suit) { return isRed(suit) ? kRed : kBlack; }

const char* suitDeep(int suit) { return isRed(suit) ? "#8F1F27" : "#121C26"; }

const char* suitTint(int suit) { return isRed(suit) ? "#FBEAE6" : "#E8ECEF"; }

const char* suitPathData(int suit) {
  switch (suit) {
    case kDiamond:
      return "M50,3 C60,20 72,36 85,50 C72,64 60,80 50,97 C40,80 28,64 15,50 C28,36 40,20 50,3 Z";
    case kClub:
      // Three round leaves (each circle drawn as two arcs) over a flared stem, every
      // part wound clockwise so the nonzero fill unites them without holes.
      return "M31,29 A19,19 0 1,1 69,29 A19,19 0 1,1 31,29 Z "
             "M8,60 A19,19 0 1,1 46,60 A19,19 0 1,1 8,60 Z "
             "M54,60 A19,19 0 1,1 92,60 A19,19 0 1,1 54,60 Z "
             "M41,40 L59,40 L59,62 L41,62 Z "
             "M53.5,56 C54,76 58,88 68,96 L32,96 C42,88 46,76 46.5,56 Z";
    case kHeart:
      return "M50,93 C44,86 6,62 6,33 C6,16 18,6 31,6 C40,6 47,12 50,21 C53,12 60,6 69,6 "
             "C82,6 94,16 94,33 C94,62 56,86 50,93 Z";
    // Spade, and also any number that is not a known suit.
    default:
      return "M50,3 C56,13 93,38 93,62 C93,76 83,84 71,84 C63,84 57,80 53.5,74 C54,84 58,91 67,96 "
             "L33,96 C42,91 46,84 46.5,74 C43,80 37,84 29,84 C17,84 7,76 7,62 C7,38 44,13 50,3 Z";
  }
}

std::string suitSymbol(int suit, double cx, double cy, double size, const std::string& fill, bool turned) {
  double scale = size / 100.0;
  std::string transform = "translate(" + num(cx) + " " + num(cy) + ")";
  if (turned) transform += " rotate(180)";
  // SVG applies the list from right to left: the box centre (50, 50) moves to the origin, is
  // scaled and perhaps turned there, then goes to (cx, cy). Size 18 gives a scale of 0.18.
  transform += " scale(" + num(scale) + ") translate(-50 -50)";
  return "<path transform=\"" + transform + "\" fill=\"" + fill + "\" d=\"" + suitPathData(suit) + "\"/>\n";
}

}  // namespace art
