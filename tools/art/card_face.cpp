/*
 * Builds the SVG of an ordinary playing card from its suit and rank. The paper frame goes in
 * first, then the middle of the card chosen by rank, then the corner indices, and since SVG paints
 * in document order each step lies over the one before. Positions are written in card units around
 * the centre (47, 71) of the 94 by 142 card, so a change of card size means changing them too.
 */
#include "card_face.h"

#include <vector>

#include "card_frame.h"
#include "court_figure.h"
#include "suit_shapes.h"

namespace art {
namespace {

struct Pip {
  double x;
  double y;
};

// Columns lie 13.5 units either side of x = 47 and the outer rows 40 units either side of y = 71,
// which keeps the layouts centred on the card.
constexpr double kLeft = 33.5;
constexpr double kMid = 47;
constexpr double kRight = 60.5;
constexpr double kTop = 31;
constexpr double kBottom = 111;
constexpr double kCentre = 71;

// Pip centres in the classic layouts; pips below the middle are printed upside down.
std::vector<Pip> pipLayout(int rank) {
  // Four rows split the height of 80 into thirds of about 26.67, which puts q1 near 57.67 and q2
  // near 84.33.
  const double third = (kBottom - kTop) / 3;
  const double q1 = kTop + third;
  const double q2 = kBottom - third;
  std::vector<Pip> sides;
  // Each y adds a left and a right pip, so three rows give the six pips that ranks 6, 7 and 8
  // start from.
  auto column = [&sides](std::initializer_list<double> ys) {
    for (double y : ys) {
      sides.push_back({kLeft, y});
      sides.push_back({kRight, y});
    }
  };
  switch (rank) {
    case 2: return {{kMid, kTop}, {kMid, kBottom}};
    case 3: return {{kMid, kTop}, {kMid, kCentre}, {kMid, kBottom}};
    case 4: column({kTop, kBottom}); break;
    case 5: column({kTop, kBottom}); sides.push_back({kMid, kCentre}); break;
    case 6: column({kTop, kCentre, kBottom}); break;
    // The seventh pip sits halfway between the top and middle rows, at y = 51, and has no partner
    // below.
    case 7: column({kTop, kCentre, kBottom}); sides.push_back({kMid, (kTop + kCentre) / 2}); break;
    case 8:
      column({kTop, kCentre, kBottom});
      sides.push_back({kMid, (kTop + kCentre) / 2});
      sides.push_back({kMid, (kCentre + kBottom) / 2});
      break;
    case 9: column({kTop, q1, q2, kBottom}); sides.push_back({kMid, kCentre}); break;
    default:
      // Ten is eight side pips plus two in the middle column, each halfway between the outer two
      // rows of its end: y is about 44.33 and 97.67.
      column({kTop, q1, q2, kBottom});
      sides.push_back({kMid, (kTop + q1) / 2});
      sides.push_back({kMid, (q2 + kBottom) / 2});
      break;
  }
  return sides;
}

// Diamonds are slimmer than the other symbols; printing them a little taller
// gives every suit the same visual weight.
double symbolScale(int suit) { return suit == kDiamond ? 1.1 : 1.0; }

void addIndices(SvgDoc& doc, int suit, int rank) {
  const std::string colour = suitColour(suit);
  // The index is defined once and used twice. The half turn about (47, 71) carries the rank from x
  // = 13.5, baseline 27 to x = 80.5, baseline 115, upside down.
  doc.def("<g id=\"index\">\n" + rankText(rankLabel(rank), 13.5, 27, 24, colour) +
          suitSymbol(suit, 13.5, 38, 14 * symbolScale(suit), colour) + "</g>\n");
  doc.add("<use xlink:href=\"#index\"/>\n");
  doc.add("<use xlink:href=\"#index\" transform=\"rotate(180 47 71)\"/>\n");
}

void addPips(SvgDoc& doc, int suit, int rank) {
  const std::string colour = suitColour(suit);
  // The four-row layouts leave less room between rows.
  const double size = rank >= 9 ? 16.5 : 18;
  for (const Pip& pip : pipLayout(rank)) {
    // The half unit of slack keeps pips on the middle row, at y = 71, upright.
    doc.add(suitSymbol(suit, pip.x, pip.y, size * symbolScale(suit), colour, pip.y > kCentre + 0.5));
  }
}

void addAce(SvgDoc& doc, int suit) {
  const std::string colour = suitColour(suit);
  doc.add(std::string("<circle cx=\"47\" cy=\"71\" r=\"31\" fill=\"") + suitTint(suit) + "\"/>\n");
  doc.add("<circle cx=\"47\" cy=\"71\" r=\"28\" fill=\"none\" stroke=\"" + colour +
          "\" stroke-opacity=\"0.35\" stroke-width=\"1\" stroke-dasharray=\"2 2.4\"/>\n");
  doc.add(suitSymbol(suit, 47, 71, 44 * symbolScale(suit), colour));
}

}  // namespace

std::string suitFaceSvg(int suit, int rank) {
  SvgDoc doc(kCardWidth, kCardHeight);
  addCardFrame(doc);
  if (rank == 1) {
    addAce(doc, suit);
  } else if (rank >= 11) {
    addCourtFigure(doc, suit, rank);
  } else {
    addPips(doc, suit, rank);
  }
  addIndices(doc, suit, rank);
  return doc.str();
}

}  // namespace art
