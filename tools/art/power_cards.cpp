#include "power_cards.h"

#include <cmath>

#include "card_frame.h"
#include "suit_shapes.h"

namespace art {
namespace {

std::string gradient(const std::string& id, const char* top, const char* bottom) {
  return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
         top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>\n";
}

std::string panel(double inset, double width, double height, double radius, const std::string& fill,
                  const std::string& extra = "") {
  return "<rect x=\"" + num(inset) + "\" y=\"" + num(inset) + "\" width=\"" + num(width - 2 * inset) + "\" height=\"" +
         num(height - 2 * inset) + "\" rx=\"" + num(radius) + "\" fill=\"" + fill + "\"" + extra + "/>\n";
}

// Two small suit symbols side by side: the pair of suits the card counts as.
std::string suitPair(bool red, double cx, double cy, double size, const std::string& fill) {
  double gap = size * 0.58;
  return suitSymbol(red ? kDiamond : kClub, cx - gap, cy, size, fill) +
         suitSymbol(red ? kHeart : kSpade, cx + gap, cy, size, fill);
}

// A five-pointed star centred on (cx, cy), `size` units across: the mark of the wild cards.
std::string star(double cx, double cy, double size, const std::string& fill) {
  std::string points;
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0 ? 0.5 : 0.21) * size;
    const double a = (i * 36 - 90) * 3.14159265358979 / 180;
    points += (i ? " " : "") + num(cx + r * std::cos(a)) + "," + num(cy + 0.06 * size + r * std::sin(a));
  }
  return "<polygon points=\"" + points + "\" fill=\"" + fill +
         "\" stroke=\"#FFFFFF\" stroke-width=\"0.8\" stroke-linejoin=\"round\"/>\n";
}

// Big white text with a soft darker copy under it, so it reads on any fill.
std::string embossed(const std::string& label, double x, double baseline, double size, const char* shadow) {
  return rankText(label, x, baseline + size * 0.04, size, shadow, " fill-opacity=\"0.55\"") +
         rankText(label, x, baseline, size, "#FFFFFF");
}

}  // namespace

std::string colourCardSvg(bool red, int rank) {
  SvgDoc doc(kCardWidth, kCardHeight);
  addCardFrame(doc);
  const char* deep = red ? "#8F1F27" : "#0E171F";
  doc.def(red ? gradient("fill", "#E9575C", "#C52830") : gradient("fill", "#3B4F61", "#1B2733"));
  doc.add(panel(3, kCardWidth, kCardHeight, 5.5, "url(#fill)"));
  doc.add(panel(6.5, kCardWidth, kCardHeight, 3, "none",
                " stroke=\"#FFFFFF\" stroke-opacity=\"0.5\" stroke-width=\"1\""));
  doc.def("<g id=\"index\">\n" + rankText(rankLabel(rank), 16, 29, 20, "#FFFFFF") +
          suitPair(red, 16, 38, 7, "#FFFFFF") + "</g>\n");
  doc.add("<use xlink:href=\"#index\"/>\n<use xlink:href=\"#index\" transform=\"rotate(180 47 71)\"/>\n");
  doc.add(embossed(rankLabel(rank), 47, 86, 48, deep));
  doc.add(suitPair(red, 47, 102, 12, "#FFFFFF"));
  return doc.str();
}

std::string plusCardSvg(int n) {
  static const char* const labels[] = {"A/K", "K/Q", "Q/J"};
  const bool bothWilds = n <= 3;
  SvgDoc doc(kPlusWidth, kPlusHeight);
  addCardFrame(doc, kPlusWidth, kPlusHeight, 10);
  doc.def(gradient("fill", "#A578EA", "#6A3DBE"));
  doc.def("<radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.42\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#FFFFFF\" "
          "stop-opacity=\"0.35\"/><stop offset=\"1\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/></radialGradient>\n");
  doc.add(panel(4, kPlusWidth, kPlusHeight, 7, "url(#fill)"));
  doc.add("<ellipse cx=\"60.5\" cy=\"80\" rx=\"52\" ry=\"56\" fill=\"url(#glow)\"/>\n");
  doc.add(panel(8.5, kPlusWidth, kPlusHeight, 4, "none",
                " stroke=\"#FFFFFF\" stroke-opacity=\"0.55\" stroke-width=\"1.2\""));
  // A plus badge in two corners stands in for the rank index.
  doc.def("<g id=\"badge\"><circle cx=\"22\" cy=\"22\" r=\"9\" fill=\"#FFFFFF\"/>"
          "<path d=\"M20.6,16.5 H23.4 V20.6 H27.5 V23.4 H23.4 V27.5 H20.6 V23.4 H16.5 V20.6 H20.6 Z\" "
          "fill=\"#6A3DBE\"/></g>\n");
  doc.add("<use xlink:href=\"#badge\"/>\n<use xlink:href=\"#badge\" transform=\"rotate(180 60.5 94)\"/>\n");
  doc.add(embossed(labels[(n - 1) % 3], 60.5, 98, 38, "#3C1F78"));
  // The pill shows the wild stars that play on the card: the red wild plays on
  // every plus card, the black wild on 1-3 only.
  doc.add("<rect x=\"24.5\" y=\"110\" width=\"72\" height=\"36\" rx=\"18\" fill=\"#FFFFFF\"/>\n");
  if (bothWilds)
    doc.add(star(44, 128, 30, kRed) + star(77, 128, 30, kBlack));
  else
    doc.add(star(60.5, 128, 32, kRed));
  return doc.str();
}

}  // namespace art
