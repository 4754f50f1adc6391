#pragma once
// A small RGB drawing surface for the tool's plots and contact sheets:
// filled rectangles and turned card rectangles, lines, and a 5 x 7 pixel font
// (digits, capitals and a little punctuation), written out as PNG.
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

class Raster {
 public:
  Raster(int width, int height, Rgb background);
  int width() const { return width_; }
  int height() const { return height_; }
  // `alpha` 0..1 blends over what is there.
  void pixel(int x, int y, Rgb c, double alpha = 1);
  void fillRect(int x0, int y0, int x1, int y1, Rgb c, double alpha = 1);
  // A rectangle of half sizes hw, hh centred at (cx, cy) turned by `degrees`
  // counter-clockwise (y grows downwards on the raster), with a border.
  void fillTurnedRect(double cx, double cy, double hw, double hh, double degrees, Rgb fill, Rgb border);
  void line(double x0, double y0, double x1, double y1, Rgb c, int thickness = 1);
  // Text in the pixel font at `scale`; returns the width drawn.
  int text(int x, int y, const std::string& s, Rgb c, int scale = 1);
  static int textWidth(const std::string& s, int scale = 1);
  bool savePng(const std::string& path, std::string* error = nullptr) const;

 private:
  int width_, height_;
  std::vector<uint8_t> rgb_;
};
