/*
 * A small software canvas: rows of RGB bytes, top row first, that shapes and text are drawn on and
 * savePng writes out. All drawing ends in pixel, which drops what lies outside and blends the
 * colour over what is there. Lines and glyphs are built from fillRect; turned cards set their
 * pixels directly. Later drawing covers earlier drawing, so callers draw from back to front.
 */
#include "tools/levelgen/raster.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/levelgen/png_writer.h"

namespace {

// Seven rows of five pixels per glyph, the top row first, the left pixel the highest bit.
const std::map<char, std::array<uint8_t, 7>>& glyphs() {
  // Built once, on the first call. A row of 17 is 16 + 1, which lights the leftmost and rightmost
  // of the five pixels.
  static const std::map<char, std::array<uint8_t, 7>> font = {
      {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},     {'2', {14, 17, 1, 2, 4, 8, 31}},
      {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},    {'5', {31, 16, 30, 1, 1, 17, 14}},
      {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},      {'8', {14, 17, 17, 14, 17, 17, 14}},
      {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
      {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
      {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
      {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},     {'K', {17, 18, 20, 24, 20, 18, 17}},
      {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
      {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
      {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
      {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}},
      {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
      {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},     {'%', {24, 25, 2, 4, 8, 19, 3}},
      {'/', {1, 1, 2, 4, 8, 16, 16}},      {':', {0, 12, 12, 0, 12, 12, 0}},   {'(', {2, 4, 8, 8, 8, 4, 2}},
      {')', {8, 4, 2, 2, 2, 4, 8}},        {'+', {0, 4, 4, 31, 4, 4, 0}},      {'#', {10, 10, 31, 10, 31, 10, 10}},
      {'=', {0, 0, 31, 0, 31, 0, 0}},      {',', {0, 0, 0, 0, 12, 4, 8}},      {' ', {0, 0, 0, 0, 0, 0, 0}},
  };
  return font;
}

// Five pixels of glyph and one blank column.
constexpr int GLYPH_ADVANCE = 6;

}  // namespace

Raster::Raster(int width, int height, Rgb background)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
  for (size_t i = 0; i < rgb_.size(); i += 3) {
    rgb_[i] = background.r;
    rgb_[i + 1] = background.g;
    rgb_[i + 2] = background.b;
  }
}

void Raster::pixel(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgb_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3];
  // Alpha runs from 0 (keep what is there) to 1 (replace it): 200 over 100 at 0.25 gives 125.
  auto mix = [alpha](uint8_t under, uint8_t over) {
    return static_cast<uint8_t>(std::lround(under * (1 - alpha) + over * alpha));
  };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
}

// x1 and y1 are excluded, so rectangles that share an edge do not overlap. Clamping first keeps
// the loops short for a shape mostly off the canvas.
void Raster::fillRect(int x0, int y0, int x1, int y1, Rgb c, double alpha) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) pixel(x, y, c, alpha);
}

// hw and hh are half the width and height; a positive angle turns the card anticlockwise as seen.
// Each pixel of the square around the card is turned back into the card's axes and tested there,
// which leaves no holes as turning the card's own pixels forward could.
void Raster::fillTurnedRect(double cx, double cy, double hw, double hh, double degrees, Rgb fill, Rgb border) {
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  // Half the diagonal, the furthest a corner gets at any angle, and a pixel to spare.
  const double reach = std::hypot(hw, hh) + 1;
  // The border is 14 % of the shorter half side but at least one pixel: halves of 20 and 30 give
  // 2.8.
  const double edge = std::max(1.0, std::min(hw, hh) * 0.14);
  for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach); ++y) {
    for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach); ++x) {
      // Into the card's own axes; the raster's y points down, so the turn flips.
      const double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
      const double u = dx * c + dy * s, v = -dx * s + dy * c;
      if (std::fabs(u) > hw || std::fabs(v) > hh) continue;
      const bool rim = std::fabs(u) > hw - edge || std::fabs(v) > hh - edge;
      pixel(x, y, rim ? border : fill);
    }
  }
}

void Raster::line(double x0, double y0, double x1, double y1, Rgb c, int thickness) {
  // One step more than the longer side keeps the stamps less than a pixel apart, so the line has
  // no gaps, and keeps the division below from being by zero when both ends are the same point.
  const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    // A square stamp about the point: thickness 3 at x = 10 covers 9 to 11, thickness 2 covers 9
    // and 10.
    fillRect(x - thickness / 2, y - thickness / 2, x - thickness / 2 + thickness, y - thickness / 2 + thickness, c);
  }
}

// x and y are the top left corner of the first glyph. Small letters are drawn as capitals. Returns
// the width used, the blank column after the last glyph included: "AB" at scale 2 gives 24.
int Raster::text(int x, int y, const std::string& s, Rgb c, int scale) {
  int cursor = x;
  for (char ch : s) {
    const auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    if (it != glyphs().end()) {
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (it->second[static_cast<size_t>(row)] & (16 >> col))
            fillRect(cursor + col * scale, y + row * scale, cursor + (col + 1) * scale, y + (row + 1) * scale, c);
    }
    // Outside the test, so a character with no glyph leaves a gap; textWidth can then count on the
    // length alone and must change together with this step.
    cursor += GLYPH_ADVANCE * scale;
  }
  return cursor - x;
}

int Raster::textWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * GLYPH_ADVANCE * scale; }

bool Raster::savePng(const std::string& path, std::string* error) const {
  return writePng(path, width_, height_, rgb_, error);
}
