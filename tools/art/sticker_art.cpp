/*
 * Turns a sticker sprite name into SVG text, or nullopt when the name is not one of the album's.
 * The name is consumed from left to right and checked against the page tables before anything is
 * drawn, so the drawing code can index those tables without checks of its own. Fronts combine a
 * page theme, a motif with its colours and a rarity, while backs depend on page and rarity alone.
 * Both go through the same steps: definitions, a clipped background, the picture, then the frame
 * on top. The gradient called "rim" links them, since the frame refers to it by id and it must be
 * defined in the same document.
 */
#include "sticker_art.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

#include "sticker_motifs.h"
#include "svg_doc.h"

namespace art {
namespace {

// These two size the tables below and are also the upper bounds for numbers accepted in a name.
// Raising one without adding rows would leave zero-filled entries that a name could then reach.
constexpr int kPages = 5;
constexpr int kPerPage = 12;
constexpr double W = kStickerWidth;
constexpr double H = kStickerHeight;

// The rarity of each place (the album's own table).
constexpr int kLevels[kPages][kPerPage] = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}, {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5},
    {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5}, {1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}};

// A page's garden: the front's sky and ground, the back's two tones.
struct Theme {
  // The front uses the first pair as its sky gradient. The back uses the second pair, and
  // backBottom also serves as the ink of its flower and the outline of its question mark, so it
  // needs to stand out against white.
  const char* top;
  const char* bottom;
  const char* backTop;
  const char* backBottom;
};
// Indexed by page - 1, in the same order as the rows of kLevels and kStickers.
constexpr Theme kThemes[kPages] = {
    {"#E6F7D6", "#A9DC8A", "#6CC070", "#2E7D32"},  // spring meadow
    {"#FFE8EF", "#F5B0C6", "#E2708F", "#A8324F"},  // rose garden
    {"#DDF4F7", "#93D3E2", "#4AA8C2", "#1F6B85"},  // lily pond
    {"#FFF2D8", "#F4C37F", "#E69242", "#A4531C"},  // autumn orchard
    {"#F0F4FF", "#C2D0F2", "#7F90DA", "#3E4C96"},  // winter garden
};

// A motif can appear several times in the album. The colours tell the copies apart, as with the
// red and the golden apple on page 4.
struct Sticker {
  Motif motif;
  MotifColours colours;
};

// The two common outline colours. Stickers in gold tones mostly carry their own darker outline in
// the table instead.
constexpr const char* kInk = "#22313F";
constexpr const char* kBark = "#4A2E1C";

// Page by page, place by place.
constexpr Sticker kStickers[kPages][kPerPage] = {
    {{Motif::Tulip, {"#E8565C", "#FFB3B0", "", kInk}},
     {Motif::Daisy, {"#FFFFFF", "#FFC928", "", kInk}},
     {Motif::Clover, {"#5DBB5A", "#FFE27A", "", "#2E6B2E"}},
     {Motif::Ladybug, {"#E8443C", "", "", kInk}},
     {Motif::Bee, {"#FFC928", "", "", kBark}},
     {Motif::Snail, {"#E69242", "#F3E2C0", "#A4531C", kBark}},
     {Motif::Butterfly, {"#5BB8FF", "#B18CFF", "#FFFFFF", kInk}},
     {Motif::Bird, {"#4FA3E0", "#FFF6E5", "#2F6FA8", kInk}},
     {Motif::Mushroom, {"#E8443C", "", "", kBark}},
     {Motif::Sunflower, {"#FFC928", "#8A5A2A", "#4A2E1C", kBark}},
     {Motif::Beehive, {"#FFB020", "#FFE066", "", kBark}},
     {Motif::Rainbow, {"#FFD54A", "", "", kInk}}},
    {{Motif::Rose, {"#D8343A", "#8F1F27", "", kInk}},
     {Motif::Bud, {"#F38BA8", "", "", kInk}},
     {Motif::Strawberry, {"#E8443C", "#FFE27A", "", kInk}},
     {Motif::Cherries, {"#C2183A", "", "", kInk}},
     {Motif::WateringCan, {"#F38BA8", "#C2185B", "#FFFFFF", kInk}},
     {Motif::Butterfly, {"#FF8FB8", "#FFD1E3", "#C2185B", kInk}},
     {Motif::Birdhouse, {"#FFF6E5", "#D8343A", "", kBark}},
     {Motif::Daisy, {"#FFB3CF", "#FFE066", "", kInk}},
     {Motif::Bird, {"#8A5A3A", "#E8565C", "#5A3A22", kBark}},
     {Motif::Heart, {"#E8565C", "#FFB3B0", "#FFD54A", kInk}},
     {Motif::Rose, {"#FFF6E5", "#E0A800", "", "#8A5A00"}},
     {Motif::Heart, {"#FFC928", "#FFF3B0", "#FFFFFF", "#8A5A00"}}},
    {{Motif::Fish, {"#FF8A3D", "#FFC27A", "#FFFFFF", kInk}},
     {Motif::Frog, {"#6CC070", "#D9F2D0", "", "#2E6B2E"}},
     {Motif::Duck, {"#FFD54A", "#E0A800", "", kInk}},
     {Motif::Dragonfly, {"#4A7FD8", "#DFF5FF", "", kInk}},
     {Motif::Snail, {"#B18CFF", "#F3E2C0", "#6A3FD0", kInk}},
     {Motif::Lotus, {"#FFB3CF", "#FFE8EF", "#FFD54A", kInk}},
     {Motif::Turtle, {"#5BB86A", "#A9DC8A", "#2E7D32", kInk}},
     {Motif::Fish, {"#FFFFFF", "#E8443C", "#E8443C", kInk}},
     {Motif::Dragonfly, {"#E0A800", "#FFF3B0", "", "#8A5A00"}},
     {Motif::Frog, {"#FFC928", "#FFF3B0", "", "#8A5A00"}},
     {Motif::Lotus, {"#FFE066", "#FFF6E5", "#FF8A3D", "#8A5A00"}},
     {Motif::Swan, {"#FFFFFF", "#C2D0F2", "", kInk}}},
    {{Motif::Apple, {"#E8443C", "", "", kBark}},
     {Motif::Pear, {"#B8D84A", "", "", kBark}},
     {Motif::Acorn, {"#C98A4A", "#8A5A2A", "#5A3A22", kBark}},
     {Motif::MapleLeaf, {"#FF8A3D", "#C2561C", "", kBark}},
     {Motif::Mushroom, {"#A0643A", "", "", kBark}},
     {Motif::Pumpkin, {"#FF8A3D", "#FFA858", "", kBark}},
     {Motif::Cherries, {"#8F1F27", "", "", kBark}},
     {Motif::Owl, {"#A0643A", "#F3E2C0", "", kBark}},
     {Motif::Apple, {"#FFC928", "", "", "#8A5A00"}},
     {Motif::MapleLeaf, {"#D8343A", "#FFB020", "", kBark}},
     {Motif::Pumpkin, {"#FFD54A", "#FFE98A", "", "#8A5A00"}},
     {Motif::Owl, {"#FFE066", "#FFFFFF", "", "#8A5A00"}}},
    {{Motif::Snowflake, {"#4FA3E0", "#FFFFFF", "", kInk}},
     {Motif::Mitten, {"#D8343A", "#FFFFFF", "#FFFFFF", kInk}},
     {Motif::PineTree, {"#2E8B57", "#E8443C", "#FFD54A", "#1E4F33"}},
     {Motif::Snowman, {"#4FA3E0", "#22313F", "", kInk}},
     {Motif::Bird, {"#8A5A3A", "#E8443C", "#5A3A22", kBark}},
     {Motif::Lantern, {"#D8343A", "#22313F", "", kInk}},
     {Motif::Moon, {"#FFE066", "#FFFFFF", "#E0A800", "#8A5A00"}},
     {Motif::Snowflake, {"#E0A800", "#FFF3B0", "", "#8A5A00"}},
     {Motif::Lantern, {"#FFC928", "#8A5A00", "", "#6A4200"}},
     {Motif::Snowman, {"#E8443C", "#E0A800", "", kInk}},
     {Motif::Mitten, {"#FFC928", "#FFFFFF", "#E8443C", "#8A5A00"}},
     {Motif::Moon, {"#B18CFF", "#FFE066", "#FFFFFF", "#3E2290"}}},
};

// "prefix" + a whole number in [low, high] + `after` (nothing more), or nullopt.
std::optional<int> numberIn(std::string_view& text, int low, int high) {
  int value = 0;
  // from_chars skips no spaces and accepts no plus sign, and it stops at the first character that
  // is not a digit. From "3/3ka7" it reads 3 and leaves end at the slash.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refusing a leading zero keeps one spelling per sticker, so "07" is not a second name for 7. A
  // minus sign does parse, but the value then falls below low. For empty text the error test comes
  // first, so front() is not reached.
  if (error != std::errc() || end == text.data() || text.front() == '0' || value < low || value > high) return std::nullopt;
  // The view moves on only after success. On failure the caller's text is unchanged.
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// Consumes the prefix only on a match, so a caller can try one word after another on the same
// text.
bool eat(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string starShape(double x, double y, double r) {
  std::string d;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which points up because y grows downwards in SVG, and steps 36
    // degrees so that ten points close the circle.
    const double a = (-90 + 36.0 * i) * std::numbers::pi / 180;
    // Even points are tips and odd ones the notches between them. For r = 9 the notches lie 4.05
    // from the centre.
    const double radius = i % 2 ? r * 0.45 : r;
    d += (i ? " L" : "M") + num(x + radius * std::cos(a)) + "," + num(y + radius * std::sin(a));
  }
  return d + " Z";
}

// The rarity's frame colours: the rim's gradient stops and its edge.
void frameDefs(SvgDoc& doc, int rarity) {
  // Every branch must define the id "rim", because frame() paints with it whatever the rarity.
  // Rarities 3 and 4 share the gold of the default branch; what separates them is drawn elsewhere,
  // in the rays and gems.
  switch (rarity) {
    case 1:
      doc.def("<linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#FFFFFF\"/>"
              "<stop offset=\"1\" stop-color=\"#F1ECE2\"/></linearGradient>\n");
      break;
    case 2:
      doc.def("<linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"#F4F7FA\"/>"
              "<stop offset=\"0.5\" stop-color=\"#AEB8C4\"/><stop offset=\"1\" stop-color=\"#E6EBF0\"/></linearGradient>\n");
      break;
    case 5:
      doc.def("<linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"#FF6B6B\"/>"
              "<stop offset=\"0.25\" stop-color=\"#FFD54A\"/><stop offset=\"0.5\" stop-color=\"#5DDC7A\"/>"
              "<stop offset=\"0.75\" stop-color=\"#5BB8FF\"/><stop offset=\"1\" stop-color=\"#C08CFF\"/></linearGradient>\n");
      break;
    default:
      doc.def("<linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"#FFE98A\"/>"
              "<stop offset=\"0.5\" stop-color=\"#E0A800\"/><stop offset=\"1\" stop-color=\"#FFD54A\"/></linearGradient>\n");
      break;
  }
}

const char* rimEdge(int rarity) {
  // Grouped like the gradients in frameDefs. A rarity given its own rim there needs a matching
  // edge here.
  switch (rarity) {
    case 1: return "#C9C2B4";
    case 2: return "#7D8794";
    case 5: return "#6A3FD0";
    default: return "#8A5A00";
  }
}

// Light rays behind the picture (the rarer stickers).
std::string rays(double cx, double cy, const char* colour, double opacity) {
  std::string out = "<g fill=\"" + std::string(colour) + "\" fill-opacity=\"" + num(opacity) + "\">";
  // Twelve thin triangles from the centre, 30 degrees apart. Each is 0.16 radians wide, about 9
  // degrees, so the gaps are wider than the rays. They reach 120 units out, and callers draw them
  // inside the clipped group so that the ends are cut at the card's edge.
  for (int i = 0; i < 12; ++i) {
    const double a = 30.0 * i * std::numbers::pi / 180;
    const double b = a + 0.16;
    out += "<path d=\"M" + num(cx) + "," + num(cy) + " L" + num(cx + 120 * std::cos(a)) + "," + num(cy + 120 * std::sin(a)) +
           " L" + num(cx + 120 * std::cos(b)) + "," + num(cy + 120 * std::sin(b)) + " Z\"/>";
  }
  return out + "</g>\n";
}

std::string sparkles() {
  // Each entry is x, y and the outer radius of one star. The spots lie around the picture and
  // leave its middle free.
  constexpr double spots[][3] = {{30, 34, 9}, {142, 46, 7}, {26, 128, 6}, {146, 138, 8}, {84, 24, 5}};
  std::string out;
  for (const auto& s : spots)
    out += "<path d=\"" + starShape(s[0], s[1], s[2]) + "\" fill=\"#FFFFFF\" stroke=\"#FFE98A\" stroke-width=\"1\"/>";
  return out + "\n";
}

// The rim, the rarity banner with its stars and the gems of the rarest.
std::string frame(int rarity) {
  // A stroke is centred on its path. The 8-unit rim at inset 4 therefore covers 0 to 8 from the
  // edge, and the 3-unit line at inset 1.5 covers 0 to 3, over the outer part of the rim.
  std::string out = "<rect x=\"4\" y=\"4\" width=\"" + num(W - 8) + "\" height=\"" + num(H - 8) +
                    "\" rx=\"16\" fill=\"none\" stroke=\"url(#rim)\" stroke-width=\"8\"/>"
                    "<rect x=\"1.5\" y=\"1.5\" width=\"" + num(W - 3) + "\" height=\"" + num(H - 3) + "\" rx=\"18\" fill=\"none\" stroke=\"" +
                    rimEdge(rarity) + "\" stroke-width=\"3\"/>\n";
  // The banner spans y 170 to 202, so its middle is 186, the height at which the stars are placed.
  out += "<path d=\"M18,170 L152,170 L160,186 L152,202 L18,202 L10,186 Z\" fill=\"url(#rim)\" stroke=\"" +
         std::string(rimEdge(rarity)) + "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>\n";
  const double step = 22;
  // Centres the row for any count. With four stars the first is 33 left of the middle and the
  // others follow at -11, 11 and 33; a single star lands exactly on the middle.
  const double first = W / 2 - step * (rarity - 1) / 2.0;
  for (int i = 0; i < rarity; ++i)
    out += "<path d=\"" + starShape(first + step * i, 186, 9) +
           "\" fill=\"#FFD54A\" stroke=\"#8A5A00\" stroke-width=\"1.8\" stroke-linejoin=\"round\"/>";
  out += "\n";
  // Only rarities 4 and 5 get the four diamonds, red for 4 and blue for 5. The lower pair sits 52
  // above the bottom edge, not 12 like the upper pair from the top, as the banner takes up the
  // space below.
  if (rarity >= 4) {
    for (const auto& [x, y] : {std::pair{12.0, 12.0}, {W - 12, 12.0}, {12.0, H - 52}, {W - 12, H - 52}})
      out += "<path d=\"M" + num(x) + "," + num(y - 9) + " L" + num(x + 8) + "," + num(y) + " L" + num(x) + "," + num(y + 9) +
             " L" + num(x - 8) + "," + num(y) + " Z\" fill=\"" + (rarity == 5 ? "#5BD1FF" : "#E8565C") +
             "\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>";
    out += "\n";
  }
  return out;
}

std::string frontSvg(int page, int place) {
  // Page and place count from 1 and are not checked here; generatedStickerSvg has already limited
  // both.
  const int rarity = kLevels[page - 1][place - 1];
  const Theme& theme = kThemes[page - 1];
  const Sticker& sticker = kStickers[page - 1][place - 1];
  SvgDoc doc(W, H);
  doc.def("<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
          std::string(theme.top) + "\"/><stop offset=\"1\" stop-color=\"" + theme.bottom + "\"/></linearGradient>\n");
  // The clip has the same rectangle and corner radius as the middle line of the rim, so the
  // background ends under the rim and does not show at the rounded corners.
  doc.def("<clipPath id=\"card\"><rect x=\"4\" y=\"4\" width=\"" + num(W - 8) + "\" height=\"" + num(H - 8) +
          "\" rx=\"16\"/></clipPath>\n");
  frameDefs(doc, rarity);
  // Order matters from here on, because SVG paints later elements over earlier ones: sky, tint,
  // pale ground and rays, then the motif, the sparkles and the frame.
  doc.add("<g clip-path=\"url(#card)\"><rect width=\"" + num(W) + "\" height=\"" + num(H) + "\" fill=\"url(#sky)\"/>\n");
  // The rarest stickers reuse the rainbow rim gradient as a faint wash over the sky, so frameDefs
  // also decides this colour.
  if (rarity == 5)
    doc.add("<rect width=\"" + num(W) + "\" height=\"" + num(H) + "\" fill=\"url(#rim)\" fill-opacity=\"0.25\"/>\n");
  doc.add("<ellipse cx=\"85\" cy=\"176\" rx=\"120\" ry=\"42\" fill=\"#FFFFFF\" fill-opacity=\"0.35\"/>\n");
  // Rarity 3 gets faint white rays, while 4 and 5 get stronger cream ones. Lower rarities have
  // none.
  if (rarity >= 3) doc.add(rays(85, 88, rarity == 3 ? "#FFFFFF" : "#FFF3B0", rarity == 3 ? 0.35 : 0.6));
  doc.add("</g>\n");
  // Moves the motif's origin to (85, 88), the point the rays start from, so the two must be
  // changed together. It is added after the clipped group closes and is therefore not cut by the
  // card's outline.
  doc.add("<g transform=\"translate(85 88) scale(1.12)\">" + motifSvg(sticker.motif, sticker.colours) + "</g>\n");
  if (rarity == 5) doc.add(sparkles());
  // Comes last so that the rim covers the edge of the background and the stars stay readable over
  // the picture.
  doc.add(frame(rarity));
  return doc.str();
}

// Takes no place, so all stickers of one rarity on a page share a back and the back does not give
// away which one it is.
std::string backSvg(int page, int rarity) {
  const Theme& theme = kThemes[page - 1];
  SvgDoc doc(W, H);
  doc.def("<linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
          std::string(theme.backTop) + "\"/><stop offset=\"1\" stop-color=\"" + theme.backBottom + "\"/></linearGradient>\n");
  doc.def("<clipPath id=\"card\"><rect x=\"4\" y=\"4\" width=\"" + num(W - 8) + "\" height=\"" + num(H - 8) +
          "\" rx=\"16\"/></clipPath>\n");
  frameDefs(doc, rarity);
  doc.add("<g clip-path=\"url(#card)\"><rect width=\"" + num(W) + "\" height=\"" + num(H) + "\" fill=\"url(#back)\"/>\n");
  // A lattice of small leaves, then the album's flower in the middle.
  std::string lattice = "<g fill=\"#FFFFFF\" fill-opacity=\"0.16\">";
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 6; ++col) {
      // Odd rows shift by 15, half the column step, which staggers the leaves. The last leaf of
      // such a row is centred at 14 + 150 + 15 = 179, and the clip trims what goes past the edge.
      const double x = 14 + 30.0 * col + (row % 2) * 15;
      const double y = 14 + 26.0 * row;
      // Two mirrored curves between a top and a bottom point 16 apart form one leaf.
      lattice += "<path d=\"M" + num(x) + "," + num(y - 8) + " C" + num(x + 8) + "," + num(y - 4) + " " + num(x + 8) + "," +
                 num(y + 4) + " " + num(x) + "," + num(y + 8) + " C" + num(x - 8) + "," + num(y + 4) + " " + num(x - 8) + "," +
                 num(y - 4) + " " + num(x) + "," + num(y - 8) + " Z\"/>";
    }
  doc.add(lattice + "</g>\n");
  // Much fainter than on the front, so that the lattice still shows through.
  if (rarity >= 3) doc.add(rays(85, 86, "#FFFFFF", rarity == 3 ? 0.12 : 0.22));
  doc.add("</g>\n");
  // Added after the clipped group so that the disc lies over the lattice and the rays, giving the
  // flower and the question mark a calmer ground.
  doc.add("<circle cx=\"85\" cy=\"86\" r=\"46\" fill=\"#FFFFFF\" fill-opacity=\"0.22\" stroke=\"#FFFFFF\" stroke-opacity=\"0.7\" stroke-width=\"4\"/>\n");
  const MotifColours bloom{"#FFFFFF", "#FFD54A", "", theme.backBottom};
  doc.add("<g transform=\"translate(85 92) scale(0.62)\">" + motifSvg(Motif::Daisy, bloom) + "</g>\n");
  doc.add("<text x=\"85\" y=\"152\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"22\" "
          "fill=\"#FFFFFF\" stroke=\"" + std::string(theme.backBottom) + "\" stroke-width=\"1\">?</text>\n");
  if (rarity == 5) doc.add(sparkles());
  doc.add(frame(rarity));
  return doc.str();
}

// Tells whether some sticker on the page has this rarity. Pages 1 and 2 hold nothing above 4, so a
// back of rarity 5 exists only for pages 3 to 5. The page must already be in range.
bool pageHas(int page, int rarity) {
  for (int level : kLevels[page - 1])
    if (level == rarity) return true;
  return false;
}

}  // namespace

std::optional<std::string> generatedStickerSvg(const std::string& name) {
  // A view into name, which outlives it here. Each step below cuts off the part it has recognised.
  // For example, "paster/3/3ka7" gives page 3 and place 7, the turtle of rarity 3.
  std::string_view text = name;
  if (!eat(text, "paster/")) return std::nullopt;
  const std::optional<int> page = numberIn(text, 1, kPages);
  // The page number appears twice and both must agree, so "paster/3/4ka7" is refused.
  if (!page || !eat(text, "/") || !eat(text, std::to_string(*page))) return std::nullopt;
  if (eat(text, "ka")) {
    const std::optional<int> place = numberIn(text, 1, kPerPage);
    // Text left over after the number is refused, so a name with a file extension does not match.
    if (!place || !text.empty()) return std::nullopt;
    return frontSvg(*page, *place);
  }
  if (eat(text, "back_")) {
    const std::optional<int> rarity = numberIn(text, 1, 5);
    // Also refuses backs that no sticker on the page would use, such as "paster/1/1back_5".
    if (!rarity || !text.empty() || !pageHas(*page, *rarity)) return std::nullopt;
    return backSvg(*page, *rarity);
  }
  return std::nullopt;
}

}  // namespace art
