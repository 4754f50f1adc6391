/*
 * Draws the paper shared by the card faces and sets the rank text printed on them. addCardFrame
 * has to run before anything else is added to the card, because its opaque face would cover
 * earlier elements. rankLabel turns a rank into the string that rankText then places.
 */
#include "card_frame.h"

#include "suit_shapes.h"

namespace art {

void addCardFrame(SvgDoc& doc, double width, double height, double radius) {
  doc.def(
      "<linearGradient id=\"frameShade\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"0.6\"/>"
      "<stop offset=\"0.08\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/>"
      "<stop offset=\"0.9\" stop-color=\"#8A7657\" stop-opacity=\"0\"/>"
      "<stop offset=\"1\" stop-color=\"#8A7657\" stop-opacity=\"0.1\"/>"
      "</linearGradient>\n");
  // A stroke is centred on its path, so the box is inset by half the 1-unit edge: on a 94-wide
  // card it runs from 0.5 to 93.5 and the edge reaches exactly 0 and 94. The radius shrinks by the
  // same half unit to keep the outer corner at the given radius.
  std::string box = "x=\"0.5\" y=\"0.5\" width=\"" + num(width - 1) + "\" height=\"" + num(height - 1) + "\" rx=\"" +
                    num(radius - 0.5) + "\"";
  // The shade gradient is partly transparent, so it needs this solid face beneath it.
  doc.add("<rect " + box + " fill=\"" + kFace + "\"/>\n");
  doc.add("<rect " + box + " fill=\"url(#frameShade)\" stroke=\"" + kEdge + "\" stroke-width=\"1\"/>\n");
}

const char* rankLabel(int rank) {
  static const char* const labels[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // Ranks start at 1. Those above 13 wrap round, so 14 gives "A" again.
  return labels[(rank - 1) % 13];
}

std::string rankText(const std::string& label, double x, double baseline, double size, const std::string& fill,
                     const std::string& extra) {
  auto glyphs = [&](const std::string& text, double cx, const std::string& squeeze) {
    return "<text x=\"" + num(cx) + "\" y=\"" + num(baseline) +
           "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + num(size) +
           "\" text-anchor=\"middle\" fill=\"" + fill + "\"" + squeeze + extra + ">" + text + "</text>\n";
  };
  if (label != "10") return glyphs(label, x, "");
  // Each digit is narrowed about its own centre and the pair set tight, so "10"
  // fits the corner like one wide letter.
  std::string out;
  // Offsets are fractions of the font size: at size 24 and x = 13.5 the digits are centred at 7.5
  // and 18.66.
  const double offsets[] = {-0.25, 0.215};
  const char* const digits[] = {"1", "0"};
  for (int i = 0; i < 2; ++i) {
    double cx = x + offsets[i] * size;
    // Moving cx to the origin, scaling and moving back keeps each digit in place; a bare scale
    // would also pull it towards x = 0.
    out += glyphs(digits[i], cx,
                  " transform=\"translate(" + num(cx) + " 0) scale(0.76 1) translate(" + num(-cx) + " 0)\"");
  }
  return out;
}

}  // namespace art
