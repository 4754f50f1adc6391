/*
 * Builds the SVG markup of one garden picture from a few basic shapes, as plain text with no
 * document around it. motifSvg picks the picture and strings together calls of the shape helpers
 * above it; they return finished elements styled by attrs, or, in starPath's case, bare path data.
 * Nothing is stored between calls, so the order of the joined strings is the drawing order: what
 * comes later lies on top. y grows downwards, so negative y is up. Colours come from the caller's
 * palette, apart from fixed ones such as the leaf greens.
 */
#include "sticker_motifs.h"

#include <cmath>
#include <numbers>

#include "svg_doc.h"

namespace art {
namespace {

std::string attrs(const char* fill, const char* line, double width = 3) {
  return std::string(" fill=\"") + fill + "\" stroke=\"" + line + "\" stroke-width=\"" + num(width) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// A width of 0 draws no outline, which the highlights rely on.
std::string circle(double x, double y, double r, const char* fill, const char* line, double w = 3) {
  return "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(r) + "\"" + attrs(fill, line, w) + "/>";
}

// The ellipse sits at the origin, is turned there and then moved to (x, y), so turn spins it about
// its own middle, clockwise in degrees. rx and ry are half sizes.
std::string ellipse(double x, double y, double rx, double ry, double turn, const char* fill, const char* line,
                    double w = 3) {
  return "<ellipse transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(turn) + ")\" rx=\"" + num(rx) +
         "\" ry=\"" + num(ry) + "\"" + attrs(fill, line, w) + "/>";
}

// An open path is still filled, closed by a straight line from its last point to its first, so
// curves meant as mere lines pass "none".
std::string path(const std::string& d, const char* fill, const char* line, double w = 3) {
  return "<path d=\"" + d + "\"" + attrs(fill, line, w) + "/>";
}

// (x, y) is the top left corner here, not the centre as in circle and ellipse.
std::string rect(double x, double y, double w, double h, double r, const char* fill, const char* line) {
  return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" rx=\"" +
         num(r) + "\"" + attrs(fill, line) + "/>";
}

// A star of `points` points between radii `outer` and `inner`.
std::string starPath(double x, double y, int points, double outer, double inner, double turn = -90) {
  std::string d;
  // Tips and notches take turns: even i lies on outer, odd i on inner.
  for (int i = 0; i < points * 2; ++i) {
    // Corners are 180 / points degrees apart, and the default turn of -90 puts the first tip
    // straight up. With 5 points the second corner is at -90 + 36 = -54 degrees.
    const double a = (turn + 180.0 * i / points) * std::numbers::pi / 180;
    const double r = i % 2 ? inner : outer;
    d += (i ? " L" : "M") + num(x + r * std::cos(a)) + "," + num(y + r * std::sin(a));
  }
  return d + " Z";
}

// Petals round a centre.
std::string petals(double x, double y, int n, double length, double width, const char* fill, const char* line,
                   double turn = 0) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    // 12 petals stand 30 degrees apart; the first points along turn, where 0 is to the right.
    const double a = turn + 360.0 * i / n;
    const double rad = a * std::numbers::pi / 180;
    // The petal's centre is as far out as its half length, 0.55 * length, so it runs from the
    // flower's centre to 1.1 * length: a length of 42 reaches 46.2. The inner ends meet at (x, y),
    // where callers put something on top. width is half the petal's breadth.
    out += ellipse(x + length * 0.55 * std::cos(rad), y + length * 0.55 * std::sin(rad), length * 0.55, width, a, fill,
                   line, 2.5);
  }
  return out;
}

// The greens are fixed, so the stem looks the same whatever the palette. Flowers put it first to
// let the bloom cover its top end.
std::string stemAndLeaves() {
  return path("M0,10 C2,30 -2,45 0,60", "none", "#3F7A2A", 5) +
         path("M0,44 C-18,40 -30,28 -32,16 C-16,18 -4,30 0,44 Z", "#7CC35A", "#3F7A2A", 2.5) +
         path("M0,36 C16,32 28,22 30,10 C14,12 2,22 0,36 Z", "#8BD46E", "#3F7A2A", 2.5);
}

// Left and right mirror each other by swapping the sign of both the x offset and the turn. At size
// 40 the upper pair is centred at x -22 and 22 with a half length of 24, so the two overlap
// slightly in the middle and need a body drawn over them.
std::string wings(double x, double y, double size, const char* a, const char* b, const char* line) {
  return ellipse(x - size * 0.55, y - size * 0.3, size * 0.6, size * 0.42, -25, a, line) +
         ellipse(x + size * 0.55, y - size * 0.3, size * 0.6, size * 0.42, 25, a, line) +
         ellipse(x - size * 0.45, y + size * 0.35, size * 0.42, size * 0.3, 30, b, line) +
         ellipse(x + size * 0.45, y + size * 0.35, size * 0.42, size * 0.3, -30, b, line);
}

// The glint sits up and to the right in either eye of a pair, not mirrored, as if one light fell
// on both.
std::string eye(double x, double y, double r = 4) { return circle(x, y, r, "#22313F", "#22313F", 1) + circle(x + r * 0.35, y - r * 0.35, r * 0.35, "#FFFFFF", "#FFFFFF", 0.5); }

// The beak comes first so that the body covers its base. The last curve is left open: its outline
// follows the curve alone, so the shape melts into the body of the same colour.
std::string bird(const MotifColours& c) {
  return path("M34,2 L54,-4 L36,10 Z", "#FFB020", c.line) +
         ellipse(0, 8, 40, 32, 0, c.main, c.line) + ellipse(6, 18, 24, 16, 0, c.second, c.line, 2) +
         path("M-28,-2 C-46,-18 -56,-6 -58,6 C-44,4 -34,8 -26,14 Z", c.third, c.line) +
         path("M-14,-4 C-20,-26 6,-30 10,-6", c.main, c.line) + eye(18, -4);
}

}  // namespace

// What main, second and third colour is up to each case, and some motifs leave one or more unused,
// so choose a palette with its motif in mind. Placing and scaling are left to the caller.
std::string motifSvg(Motif motif, const MotifColours& c) {
  const char* ink = c.line;
  switch (motif) {
    case Motif::Tulip:
      return stemAndLeaves() + path("M-24,-30 C-26,0 -14,14 0,14 C14,14 26,0 24,-30 L12,-16 L0,-36 L-12,-16 Z", c.main, ink) +
             path("M-6,-28 C-4,-12 0,-4 8,0", "none", c.second, 3);
    case Motif::Daisy:
      return stemAndLeaves() + petals(0, -14, 12, 42, 9, c.main, ink) + circle(0, -14, 14, c.second, ink);
    case Motif::Sunflower:
      // The seeds keep inside the disc: the furthest is about 9 units from its centre and 3 in
      // radius, against the disc's 20.
      return stemAndLeaves() + petals(0, -12, 16, 48, 9, c.main, ink) + circle(0, -12, 20, c.second, ink) +
             circle(-6, -16, 3, c.third, c.third, 1) + circle(6, -8, 3, c.third, c.third, 1) + circle(4, -20, 3, c.third, c.third, 1);
    case Motif::Rose:
      // The curls are unfilled; with a fill they would turn into solid patches on the disc.
      return stemAndLeaves() + circle(0, -14, 30, c.main, ink) +
             path("M-18,-14 C-18,-34 18,-34 18,-14 C18,2 -8,4 -8,-12 C-8,-22 8,-22 6,-12", "none", c.second, 3.5) +
             path("M-28,-4 C-20,10 20,10 28,-4", "none", c.second, 3);
    case Motif::Bud:
      return stemAndLeaves() + path("M0,-40 C22,-24 20,6 0,10 C-20,6 -22,-24 0,-40 Z", c.main, ink) +
             path("M-16,0 C-10,-10 -4,-8 0,10 C4,-8 10,-10 16,0 C12,10 -12,10 -16,0 Z", "#7CC35A", "#3F7A2A");
    case Motif::Lotus:
      // The pad lies at the back. A turn of 180 points the first of the seven petals left, and the
      // others follow about 51.4 degrees apart.
      return ellipse(0, 30, 56, 16, 0, "#5BB86A", "#2E7D32") + petals(0, 6, 7, 46, 12, c.main, ink, 180) +
             path("M-16,6 C-16,-30 16,-30 16,6 Z", c.second, ink) + circle(0, 2, 8, c.third, ink);
    case Motif::Butterfly:
      // The spots are placed for wings of size 40 and have to move if that size changes.
      return wings(0, 0, 40, c.main, c.second, ink) + circle(-22, -16, 6, c.third, ink, 2) + circle(22, -16, 6, c.third, ink, 2) +
             ellipse(0, 4, 6, 30, 0, "#3A2A22", ink) + path("M-2,-24 C-8,-40 -14,-44 -18,-44 M2,-24 C8,-40 14,-44 18,-44", "none", ink, 2.5);
    case Motif::Bee:
      // The body is drawn twice: filled, then as a bare outline so that its edge runs over the
      // ends of the stripes.
      return ellipse(-14, -26, 18, 12, -30, "#EAF6FF", "#7FA7C4", 2.5) + ellipse(14, -26, 18, 12, 30, "#EAF6FF", "#7FA7C4", 2.5) +
             ellipse(0, 8, 38, 28, 0, c.main, ink) + path("M-12,-18 L-12,34 M8,-18 L8,34", "none", "#3A2A22", 9) +
             ellipse(0, 8, 38, 28, 0, "none", ink) + eye(28, 0) + path("M-38,8 L-50,10 L-38,14", "#3A2A22", ink, 2);
    case Motif::Ladybug:
      // The body starts at y -32 and covers the lower part of the head, which reaches down to -16.
      // The eyes lie across that edge, so they come last.
      return circle(0, -30, 14, "#3A2A22", ink) + ellipse(0, 6, 40, 38, 0, c.main, ink) + path("M0,-30 L0,44", "none", ink, 3) +
             circle(-18, -6, 7, "#3A2A22", "#3A2A22", 1) + circle(18, -6, 7, "#3A2A22", "#3A2A22", 1) +
             circle(-16, 22, 6, "#3A2A22", "#3A2A22", 1) + circle(16, 22, 6, "#3A2A22", "#3A2A22", 1) + eye(-6, -32, 3) + eye(6, -32, 3);
    case Motif::Dragonfly:
      // The tail is one thick stroke in the main colour, so it has no dark edge; its round cap
      // takes it to y 56.5.
      return ellipse(-26, -14, 28, 9, -15, c.second, ink, 2.5) + ellipse(26, -14, 28, 9, 15, c.second, ink, 2.5) +
             ellipse(-24, 4, 24, 8, 15, c.second, ink, 2.5) + ellipse(24, 4, 24, 8, -15, c.second, ink, 2.5) +
             path("M0,-14 L0,52", "none", c.main, 9) + circle(0, -24, 10, c.main, ink) + eye(-5, -26, 3) + eye(5, -26, 3);
    case Motif::Snail:
      return path("M-50,34 C-40,18 20,18 46,30 C50,34 50,38 46,38 L-46,38 C-50,38 -52,36 -50,34 Z", c.second, ink) +
             path("M30,30 C34,10 40,0 42,-14", "none", ink, 3) + circle(42, -16, 5, c.second, ink, 2) +
             circle(-4, 4, 30, c.main, ink) + path("M-4,4 m-20,0 a20,20 0 1,1 20,20 a12,12 0 1,1 -12,-12 a5,5 0 1,1 5,5", "none", c.third, 3);
    case Motif::Bird:
      return bird(c);
    case Motif::Owl:
      // Pupil and white share a centre, so moving an eye means changing both.
      return ellipse(0, 8, 40, 46, 0, c.main, ink) + ellipse(0, 20, 26, 28, 0, c.second, ink, 2) +
             path("M-36,-28 L-26,-44 L-14,-34 Z M36,-28 L26,-44 L14,-34 Z", c.main, ink) + circle(-15, -16, 13, "#FFFFFF", ink) +
             circle(15, -16, 13, "#FFFFFF", ink) + eye(-15, -16, 6) + eye(15, -16, 6) + path("M-6,-4 L6,-4 L0,6 Z", "#FFB020", ink, 2);
    case Motif::Swan:
      // Body, neck and head are one closed outline, which avoids a line where they would join.
      return path("M-44,20 C-44,44 30,48 46,22 C30,28 10,26 0,18 C10,0 20,-20 14,-36 C8,-50 -12,-48 -12,-34 C-10,-22 4,-22 2,-10 C0,4 -30,0 -44,20 Z",
                  c.main, ink) +
             path("M-12,-38 L-28,-32 L-12,-28 Z", "#FF8A3D", ink, 2) + eye(-4, -36, 3) +
             path("M-30,18 C-16,8 0,14 10,24", "none", c.second, 3);
    case Motif::Duck:
      // The water comes last to cut off the belly: the body reaches y 46 and the water begins at
      // 38.
      return ellipse(0, 20, 44, 26, 0, c.main, ink) + circle(22, -14, 20, c.main, ink) + path("M38,-12 L58,-8 L38,-2 Z", "#FF8A3D", ink, 2) +
             eye(26, -18) + path("M-30,10 C-14,4 4,12 10,24", "none", c.second, 4) + ellipse(0, 44, 54, 6, 0, "#8FD3F5", "#4FA3E0", 2);
    case Motif::Fish:
      return path("M-30,0 L-54,-22 L-50,0 L-54,22 Z", c.second, ink) + ellipse(0, 0, 40, 26, 0, c.main, ink) +
             path("M-6,-24 C0,-40 14,-38 18,-22 Z", c.second, ink) + circle(-4, -6, 6, c.third, c.third, 1) +
             circle(10, 10, 7, c.third, c.third, 1) + eye(24, -4);
    case Motif::Frog:
      return ellipse(0, 30, 56, 14, 0, "#5BB86A", "#2E7D32") + ellipse(0, 8, 40, 30, 0, c.main, ink) + circle(-20, -20, 14, c.main, ink) +
             circle(20, -20, 14, c.main, ink) + circle(-20, -22, 8, "#FFFFFF", ink, 2) + circle(20, -22, 8, "#FFFFFF", ink, 2) +
             eye(-20, -22, 4) + eye(20, -22, 4) + path("M-18,10 C-8,20 8,20 18,10", "none", ink, 3) + ellipse(0, 20, 20, 10, 0, c.second, ink, 2);
    case Motif::Turtle:
      // The shell covers the inner parts of head and feet. The eye is drawn before it yet stays
      // visible, since it starts at x 47 and the shell ends near 40.
      return ellipse(-34, 24, 10, 7, 30, c.second, ink) + ellipse(34, 24, 10, 7, -30, c.second, ink) + circle(46, 0, 12, c.second, ink) +
             eye(50, -3, 3) + path("M-44,20 C-44,-30 40,-30 40,20 Z", c.main, ink) +
             path("M-20,18 L-16,-6 L8,-10 L16,18 M-16,-6 L-30,4 M8,-10 L24,0", "none", c.third, 3);
    case Motif::Mushroom:
      // The stem starts at y -4 and the cap ends at 2, so the cap hides the stem's top edge.
      return rect(-14, -4, 28, 46, 10, "#FFF6E5", ink) + path("M-52,2 C-52,-48 52,-48 52,2 Z", c.main, ink) +
             circle(-22, -18, 7, "#FFFFFF", "#FFFFFF", 1) + circle(10, -28, 8, "#FFFFFF", "#FFFFFF", 1) + circle(28, -8, 6, "#FFFFFF", "#FFFFFF", 1);
    case Motif::Clover: {
      std::string out = path("M0,4 C4,30 10,44 20,56", "none", "#3F7A2A", 5);
      for (int i = 0; i < 4; ++i) {
        // One upright leaf is turned to 45, 135, 225 and 315 degrees, which leaves the way
        // straight down free for the stalk.
        const double a = 45 + 90.0 * i;
        // Written out in full because path() takes no transform.
        out += "<path transform=\"rotate(" + num(a) + ")\" d=\"M0,0 C-6,-30 -34,-30 -30,-8 C-30,0 -14,4 0,0 C14,4 30,0 30,-8 C34,-30 6,-30 0,0 Z\"" +
               attrs(c.main, ink, 2.5) + "/>";
      }
      return out + circle(0, 0, 5, c.second, ink, 2);
    }
    case Motif::MapleLeaf:
      return path("M0,-54 L10,-30 L30,-40 L24,-14 L50,-16 L36,4 L48,14 L14,18 L18,40 L0,28 L-18,40 L-14,18 L-48,14 L-36,4 L-50,-16 L-24,-14 L-30,-40 L-10,-30 Z",
                  c.main, ink) +
             path("M0,-30 L0,56 M0,0 L22,-16 M0,0 L-22,-16", "none", c.second, 3);
    case Motif::Acorn:
      return path("M-30,-4 C-30,40 30,40 30,-4 Z", c.main, ink) + path("M-36,-4 C-36,-34 36,-34 36,-4 Z", c.second, ink) +
             path("M-24,-14 L24,-14 M-16,-24 L16,-24", "none", c.third, 2.5) + path("M0,-30 C2,-40 8,-46 14,-48", "none", ink, 4);
    case Motif::PineTree:
      // The foliage hides the top 6 units of the trunk. The star is centred on the tip at y -56
      // and reaches y -68.
      return rect(-8, 30, 16, 22, 3, "#8A6A4A", ink) + path("M0,-56 L26,-20 L14,-20 L38,10 L22,10 L46,36 L-46,36 L-22,10 L-38,10 L-14,-20 L-26,-20 Z",
                                                               c.main, ink) +
             circle(-14, 14, 5, c.second, ink, 1.5) + circle(16, -4, 5, c.third, ink, 1.5) + circle(8, 26, 5, c.second, ink, 1.5) +
             path(starPath(0, -56, 5, 12, 5), "#FFD54A", ink, 2);
    case Motif::Apple:
      return path("M0,-22 C-20,-40 -50,-26 -46,4 C-42,36 -14,50 0,40 C14,50 42,36 46,4 C50,-26 20,-40 0,-22 Z", c.main, ink) +
             path("M0,-22 C0,-34 4,-42 8,-48", "none", "#6A3F22", 4) + path("M6,-36 C18,-50 34,-44 36,-36 C24,-30 12,-30 6,-36 Z", "#7CC35A", "#3F7A2A", 2.5) +
             ellipse(-24, -6, 6, 12, 20, "#FFFFFF", "#FFFFFF", 0);
    case Motif::Pear:
      return path("M0,-40 C14,-40 14,-16 22,-4 C40,18 30,50 0,50 C-30,50 -40,18 -22,-4 C-14,-16 -14,-40 0,-40 Z", c.main, ink) +
             path("M0,-40 C0,-48 2,-52 6,-56", "none", "#6A3F22", 4) + path("M4,-46 C14,-58 28,-52 28,-46 C18,-40 10,-42 4,-46 Z", "#7CC35A", "#3F7A2A", 2.5);
    case Motif::Cherries:
      // Both stalks are one unfilled line, or the space between them would be coloured in. Its
      // ends, at y 16 and 20, lie inside the cherries and vanish under them.
      return path("M-20,16 C-16,-10 0,-34 10,-46 C12,-20 20,0 24,20", "none", "#3F7A2A", 4) +
             path("M10,-46 C22,-56 36,-50 36,-42 C26,-38 16,-40 10,-46 Z", "#7CC35A", "#3F7A2A", 2.5) + circle(-22, 26, 20, c.main, ink) +
             circle(24, 30, 20, c.main, ink) + circle(-28, 20, 5, "#FFFFFF", "#FFFFFF", 0) + circle(18, 24, 5, "#FFFFFF", "#FFFFFF", 0);
    case Motif::Strawberry: {
      std::string seeds;
      // i % 3 is the column and the whole-number i / 3 the row; odd seeds sit 4 lower to loosen
      // the grid. Seed 5 lands at x -20 + 40 = 20 and y -6 + 18 + 4 = 16.
      for (int i = 0; i < 9; ++i)
        seeds += ellipse(-20 + 20.0 * (i % 3), -6 + 18.0 * (i / 3) + (i % 2) * 4, 2.5, 4, 0, c.second, c.second, 0.5);
      return path("M0,48 C-30,36 -44,10 -40,-14 C-36,-30 36,-30 40,-14 C44,10 30,36 0,48 Z", c.main, ink) + seeds +
             path("M-30,-20 L-18,-34 L-6,-22 L0,-38 L6,-22 L18,-34 L30,-20 C10,-12 -10,-12 -30,-20 Z", "#5BB86A", "#2E7D32", 2.5);
    }
    case Motif::Pumpkin:
      // The middle lobe follows the side ones and overlaps their inner edges, which gives the
      // ribs.
      return ellipse(-22, 10, 22, 34, 0, c.main, ink) + ellipse(22, 10, 22, 34, 0, c.main, ink) + ellipse(0, 10, 24, 38, 0, c.second, ink) +
             path("M0,-26 C0,-40 6,-48 12,-50", "none", "#3F7A2A", 6) + path("M6,-40 C20,-52 34,-46 34,-40 C24,-34 14,-36 6,-40 Z", "#7CC35A", "#3F7A2A", 2.5);
    case Motif::WateringCan:
      return path("M-30,-16 L30,-16 L26,40 L-26,40 Z", c.main, ink) + path("M26,-2 L56,-30 L60,-24 L30,12", c.main, ink) +
             rect(50, -38, 18, 10, 3, c.second, ink) + path("M-30,-6 C-54,-6 -54,30 -28,30", "none", ink, 5) +
             path("M-20,4 L20,4", "none", c.third, 4) + circle(60, -44, 3, "#8FD3F5", "#4FA3E0", 1) + circle(66, -50, 3, "#8FD3F5", "#4FA3E0", 1);
    case Motif::Birdhouse:
      return rect(-4, 30, 8, 26, 2, "#8A6A4A", ink) + rect(-32, -12, 64, 46, 6, c.main, ink) +
             path("M-44,-10 L0,-48 L44,-10 Z", c.second, ink) + circle(0, 6, 11, "#3A2A22", ink) + rect(-4, 20, 8, 4, 1, "#8A6A4A", ink);
    case Motif::Lantern:
      // Casing, pane and flame are stacked from large to small; another order would bury the
      // flame.
      return path("M-6,-56 L6,-56 L6,-44 L-6,-44 Z", "#3A2A22", ink) + path("M-24,-44 L24,-44 L30,-34 L-30,-34 Z", c.second, ink) +
             rect(-24, -34, 48, 60, 8, c.main, ink) + rect(-14, -26, 28, 44, 6, "#FFF3B0", ink) + circle(0, -4, 8, "#FFB020", "#FFB020", 0) +
             path("M-30,26 L30,26 L24,38 L-24,38 Z", c.second, ink);
    case Motif::Beehive:
      // The rings go from top to bottom, each lapping over the one above: the first ends at y -22,
      // the second starts at -30. The entrance sits across the seam of the lower two, so it has to
      // follow both.
      return path("M-8,-50 L8,-50", "none", "#6A3F22", 5) + ellipse(0, -36, 26, 14, 0, c.main, ink) + ellipse(0, -14, 38, 16, 0, c.main, ink) +
             ellipse(0, 10, 44, 18, 0, c.main, ink) + ellipse(0, 34, 40, 16, 0, c.main, ink) + circle(0, 22, 9, "#3A2A22", ink) +
             ellipse(34, -40, 9, 6, 0, c.second, ink, 2) + path("M30,-40 L30,-34 M36,-41 L36,-35", "none", "#3A2A22", 2.5);
    case Motif::Snowflake: {
      std::string out;
      // The main colour is passed as the line, so the arms have no dark outline, and third and
      // line go unused here.
      for (int i = 0; i < 6; ++i)
        out += "<path transform=\"rotate(" + num(60.0 * i) + ")\" d=\"M0,0 L0,-52 M0,-34 L-12,-44 M0,-34 L12,-44 M0,-18 L-10,-26 M0,-18 L10,-26\"" +
               attrs("none", c.main, 6) + "/>";
      return out + circle(0, 0, 9, c.second, c.main, 3);
    }
    case Motif::Snowman:
      // The balls stay white; main colours the scarf and second the hat. The scarf follows both
      // balls to cover the seam near y 0.
      return circle(0, 26, 30, "#FFFFFF", ink) + circle(0, -20, 22, "#FFFFFF", ink) + rect(-18, -54, 36, 14, 3, c.second, ink) +
             rect(-26, -42, 52, 6, 2, c.second, ink) + path("M-2,-18 L20,-14 L-2,-10 Z", "#FF8A3D", ink, 2) + eye(-8, -26, 3) + eye(8, -26, 3) +
             path("M-22,0 C-10,8 10,8 22,0 L26,14 L16,10", c.main, ink) + circle(0, 22, 3, "#22313F", "#22313F", 1) +
             circle(0, 36, 3, "#22313F", "#22313F", 1);
    case Motif::Mitten:
      // The cuff starts at y 36 and hides the hand's lower edge at 40.
      return path("M-22,40 L-26,-10 C-28,-40 22,-44 24,-12 L26,4 C40,-8 52,4 40,16 L26,30 L24,40 Z", c.main, ink) +
             rect(-30, 36, 58, 18, 6, c.second, ink) + path(starPath(-2, 6, 5, 10, 4), c.third, ink, 2) +
             path("M-16,-24 L12,-24", "none", c.third, 4);
    case Motif::Moon:
      return path("M10,-50 C-26,-46 -44,-10 -30,22 C-18,48 18,56 40,36 C6,40 -18,14 -14,-16 C-12,-32 -2,-44 10,-50 Z", c.main, ink) +
             path(starPath(26, -20, 5, 14, 6), c.second, ink, 2) + path(starPath(34, 18, 4, 8, 3), c.second, ink, 1.5) +
             circle(-18, 0, 4, c.third, c.third, 0) + circle(-8, 24, 3, c.third, c.third, 0);
    case Motif::Rainbow:
      // Each band is a half circle stroked 10 wide, and the radii fall by 11 (54, 43, 32, 21),
      // which leaves 1 unit between bands. Their colours are fixed; main tints just the star. The
      // clouds come after the arcs to sit over their feet.
      return path("M-54,30 A54,54 0 0,1 54,30", "none", "#E8565C", 10) + path("M-43,30 A43,43 0 0,1 43,30", "none", "#FFB020", 10) +
             path("M-32,30 A32,32 0 0,1 32,30", "none", "#5DBB5A", 10) + path("M-21,30 A21,21 0 0,1 21,30", "none", "#4FA3E0", 10) +
             ellipse(-40, 34, 22, 14, 0, "#FFFFFF", ink) + ellipse(40, 34, 22, 14, 0, "#FFFFFF", ink) + path(starPath(0, -38, 5, 10, 4), c.main, ink, 2);
    case Motif::Heart:
      return path("M0,44 C-8,36 -50,12 -50,-14 C-50,-36 -22,-46 0,-24 C22,-46 50,-36 50,-14 C50,12 8,36 0,44 Z", c.main, ink) +
             ellipse(-24, -16, 8, 12, 30, c.second, c.second, 0) + path(starPath(30, -36, 4, 10, 4), c.third, ink, 1.5);
  }
  // Reached just for a value outside the enum, as each case returns. Without a default label,
  // compilers can warn when a new enumerator has no case.
  return "";
}

}  // namespace art
