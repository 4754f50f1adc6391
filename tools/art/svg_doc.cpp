/*
 * Builds an SVG file as text. Definitions and body markup collect in two strings in call order,
 * and str() wraps them in the root element without changing either.
 */
#include "svg_doc.h"

#include <cmath>
#include <cstdio>

namespace art {

std::string num(double value) {
  // Two decimals are finer than a 2x pixel; trailing zeros only cost bytes.
  double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  // The two fixed decimals put a point in the text, where the stripping of zeros ends: "10.00"
  // becomes "10." and then "10", not "1".
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

SvgDoc::SvgDoc(double width, double height) : width_(width), height_(height) {}

void SvgDoc::def(std::string_view text) { defs_ += text; }

void SvgDoc::add(std::string_view text) { body_ += text; }

std::string SvgDoc::str() const {
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
                    num(width_) + "\" height=\"" + num(height_) + "\" viewBox=\"0 0 " + num(width_) + " " +
                    num(height_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  out += body_;
  out += "</svg>\n";
  return out;
}

}  // namespace art
