/*
 * Draws the jack, queen or king as SVG text. Only the upper half of the figure is built: the robe,
 * then a head chosen by rank, clipped at the card's middle line and joined by a corner suit
 * symbol. That half is defined once and used twice, the second time turned about the card centre
 * (47, 71). Within each part the order of the strings is the painting order, so moving a piece
 * changes what covers what.
 */
#include "court_figure.h"

#include "suit_shapes.h"

namespace art {
namespace {

constexpr const char* kSkin = "#F7D6B2";
constexpr const char* kHair = "#6E4426";

// The leading space lets attributes be chained straight after one another.
std::string attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

// With the default stroke of "none" the stroke attributes are left out altogether and width has no
// effect.
std::string shape(const std::string& d, const std::string& fill, const std::string& stroke = "none",
                  double width = 0) {
  std::string out = "<path d=\"" + d + "\"" + attr("fill", fill);
  if (stroke != "none") out += attr("stroke", stroke) + attr("stroke-width", num(width)) + " stroke-linejoin=\"round\"";
  return out + "/>\n";
}

// Robe and shoulders down to the card's middle line, where the mirrored half joins.
std::string robe(int suit, int rank) {
  const std::string colour = suitColour(suit);
  const std::string deep = suitDeep(suit);
  // The robe runs to y = 72, one unit past the middle line at 71, and the clip in addCourtFigure
  // trims it, so no gap shows where the halves meet.
  std::string out = shape("M27,72 L27,65 C27,57 34,53 41,51.5 L47,57 L53,51.5 C60,53 67,57 67,65 L67,72 Z", colour,
                          deep, 0.8);
  // A gold placket and a white collar are the same on every court card.
  out += shape("M45.2,57 L48.8,57 L48.8,72 L45.2,72 Z", kGold, kGoldRim, 0.5);
  out += shape("M41,51.5 L47,57.5 L53,51.5 L51,50.3 L47,54.2 L43,50.3 Z", "#FFFFFF", deep, 0.6);
  if (rank == 13) {
    // The king's ermine trim across the shoulders.
    out += shape("M28.5,62 C31,57.5 36,55 41.5,54.5 L44,58 C38,58.5 33,60.5 30,64.5 Z", "#FFFFFF", deep, 0.5);
    // The mirror image of the path above about x = 47: each x becomes 94 - x, so 28.5 turns into
    // 65.5. Change the two together.
    out += shape("M65.5,62 C63,57.5 58,55 52.5,54.5 L50,58 C56,58.5 61,60.5 64,64.5 Z", "#FFFFFF", deep, 0.5);
    out += "<g fill=\"" + deep + "\"><circle cx=\"33\" cy=\"60\" r=\"0.8\"/><circle cx=\"38\" cy=\"57.5\" r=\"0.8\"/>"
           "<circle cx=\"61\" cy=\"60\" r=\"0.8\"/><circle cx=\"56\" cy=\"57.5\" r=\"0.8\"/></g>\n";
  } else if (rank == 12) {
    out += "<path d=\"M42.5,52.5 Q47,58.5 51.5,52.5\" fill=\"none\" stroke=\"" + std::string(kGold) +
           "\" stroke-width=\"1.2\"/>\n<circle cx=\"47\" cy=\"56.3\" r=\"1.4\" fill=\"" + kGold + "\" stroke=\"" +
           kGoldRim + "\" stroke-width=\"0.4\"/>\n";
  } else {
    // One path with two closed outlines, a gold patch on each shoulder, for the jack and any other
    // rank that reaches this branch.
    out += shape("M31,60 L35,57 L36.5,61 L32.5,63.5 Z M63,60 L59,57 L57.5,61 L61.5,63.5 Z", kGold, kGoldRim, 0.4);
  }
  return out;
}

// Shared by all three heads. The neck comes first so that the head, which reaches down to y =
// 48.5, covers its top at y = 45. A beard with a moustache over it takes the place of the smile.
std::string face(int suit, bool bearded) {
  const std::string deep = suitDeep(suit);
  std::string out = shape("M44,45 L50,45 L50,53 L44,53 Z", kSkin, deep, 0.6);
  out += "<ellipse cx=\"47\" cy=\"39.5\" rx=\"8\" ry=\"9\" fill=\"" + std::string(kSkin) + "\" stroke=\"" + deep +
         "\" stroke-width=\"0.8\"/>\n";
  out += "<g fill=\"#F29A9A\" fill-opacity=\"0.7\"><circle cx=\"42.3\" cy=\"43\" r=\"1.5\"/>"
         "<circle cx=\"51.7\" cy=\"43\" r=\"1.5\"/></g>\n";
  out += "<g fill=\"" + std::string(kBlack) + "\"><circle cx=\"44\" cy=\"39.3\" r=\"1.05\"/>"
         "<circle cx=\"50\" cy=\"39.3\" r=\"1.05\"/></g>\n";
  if (bearded) {
    out += shape("M39.2,40.5 C39.5,50.5 43,54.5 47,54.5 C51,54.5 54.5,50.5 54.8,40.5 C53,45.5 51,46.8 47,46.8 "
                 "C43,46.8 41,45.5 39.2,40.5 Z",
                 "#F4F0E8", deep, 0.6);
    out += shape("M43,44.6 Q47,42.4 51,44.6 Q47,46.2 43,44.6 Z", "#F4F0E8", deep, 0.5);
  } else {
    out += "<path d=\"M45.2,44.6 Q47,46.2 48.8,44.6\" fill=\"none\" stroke=\"" + deep +
           "\" stroke-width=\"0.8\" stroke-linecap=\"round\"/>\n";
  }
  return out;
}

// The crown follows the face because its base, near y = 32.5, has to cover the top of the head at
// y = 30.5. The jewel is filled with the suit colour.
std::string king(int suit) {
  std::string out = face(suit, true);
  out += shape("M38.5,32.5 L37,19.5 L42.5,26 L47,17.5 L51.5,26 L57,19.5 L55.5,32.5 Z", kGold, kGoldRim, 0.8);
  out += shape("M38.4,30 L55.6,30 L55.5,32.8 L38.5,32.8 Z", kGoldRim, kGoldRim, 0.3);
  out += "<g fill=\"" + std::string(kGold) + "\" stroke=\"" + kGoldRim + "\" stroke-width=\"0.5\">"
         "<circle cx=\"37\" cy=\"19.5\" r=\"1.5\"/><circle cx=\"47\" cy=\"17.5\" r=\"1.6\"/>"
         "<circle cx=\"57\" cy=\"19.5\" r=\"1.5\"/></g>\n";
  out += "<circle cx=\"47\" cy=\"27\" r=\"1.8\" fill=\"" + std::string(suitColour(suit)) + "\" stroke=\"#FFFFFF\" "
         "stroke-width=\"0.6\"/>\n";
  return out;
}

std::string queen(int suit) {
  // The long hair is painted before the face so that it falls behind the head; the fringe and the
  // crown come after and lie over the forehead.
  std::string out = shape("M38.4,44 C35,34 38,27.5 47,27.5 C56,27.5 59,34 55.6,44 L57.5,53.5 C54.5,53 53,50.5 53,47.5 "
                          "L41,47.5 C41,50.5 39.5,53 36.5,53.5 Z",
                          kHair, suitDeep(suit), 0.6);
  out += face(suit, false);
  out += shape("M39.8,32 C41.5,29.5 44.2,31 47,31 C49.8,31 52.5,29.5 54.2,32 C53,33.6 50,33 47,33 C44,33 41,33.6 "
               "39.8,32 Z",
               kHair, "none");
  out += shape("M39.5,31 C41.5,26.5 44.5,25 47,21.5 C49.5,25 52.5,26.5 54.5,31 C50.5,29.6 43.5,29.6 39.5,31 Z", kGold,
               kGoldRim, 0.7);
  out += "<circle cx=\"47\" cy=\"26.8\" r=\"1.6\" fill=\"" + std::string(suitColour(suit)) +
         "\" stroke=\"#FFFFFF\" stroke-width=\"0.5\"/>\n";
  // Red lips go over the plain smile that face() has already drawn in nearly the same place.
  out += "<path d=\"M45.6,44.8 Q47,45.9 48.4,44.8\" fill=\"none\" stroke=\"" + std::string(kRed) +
         "\" stroke-width=\"1\" stroke-linecap=\"round\"/>\n";
  return out;
}

std::string jack(int suit) {
  const std::string deep = suitDeep(suit);
  std::string out = face(suit, false);
  out += shape("M39.2,40 C38.5,33 41,31.5 47,31.5 C53,31.5 55.5,33 54.8,40 L53.5,36 L40.5,36 Z", kHair, deep, 0.5);
  // The feather is drawn before the cap, so the cap hides its foot near (53, 30.5). The gold band
  // comes last and covers the cap's lower edge.
  out += shape("M53,30.5 C57.5,28 60.5,23.5 60.5,17.5 C57,21 54.5,25 51.5,29 Z", kGold, kGoldRim, 0.6);
  out += shape("M37.8,33.5 C37.5,23.5 56.5,23.5 56.2,33.5 Z", suitColour(suit), deep, 0.8);
  out += shape("M37.8,31 L56.2,31 L56.2,34 L37.8,34 Z", kGold, kGoldRim, 0.5);
  return out;
}

}  // namespace

void addCourtFigure(SvgDoc& doc, int suit, int rank) {
  const std::string colour = suitColour(suit);
  const std::string deep = suitDeep(suit);
  // The clip runs from y = 8 to 8 + 63 = 71, exactly the middle line, so neither half paints over
  // the other.
  doc.def("<clipPath id=\"upperHalf\"><rect x=\"24\" y=\"8\" width=\"46\" height=\"63\"/></clipPath>\n");
  // Any rank other than 13 or 12 is drawn as a jack.
  std::string half = rank == 13 ? king(suit) : rank == 12 ? queen(suit) : jack(suit);
  // The suit symbol stands outside the clipped group but inside "half", so the half turn repeats
  // it from (30.5, 15.5) to (63.5, 126.5).
  doc.def("<g id=\"half\">\n<g clip-path=\"url(#upperHalf)\">\n" + robe(suit, rank) + half + "</g>\n" +
          suitSymbol(suit, 30.5, 15.5, 9, colour) + "</g>\n");
  // The panel spans 23 units either side of x = 47 and 63 either side of y = 71, so it fits both
  // halves equally. It is added before them to lie behind.
  doc.add(std::string("<rect x=\"24\" y=\"8\" width=\"46\" height=\"126\" rx=\"4\" fill=\"") + suitTint(suit) +
          "\"/>\n");
  doc.add("<use xlink:href=\"#half\"/>\n<use xlink:href=\"#half\" transform=\"rotate(180 47 71)\"/>\n");
  // The line is painted over the join of the two halves, and the border after it covers whatever
  // touches the panel's edge.
  doc.add("<path d=\"M24.5,71 L69.5,71\" stroke=\"" + deep + "\" stroke-width=\"0.7\"/>\n");
  doc.add("<rect x=\"24\" y=\"8\" width=\"46\" height=\"126\" rx=\"4\" fill=\"none\" stroke=\"" + colour +
          "\" stroke-width=\"1.2\"/>\n");
}

}  // namespace art
