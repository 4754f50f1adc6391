#pragma once
// A tiny SVG document builder: a sized canvas, a <defs> block and a body, all
// kept as text. Sizes are canvas units; the pipeline rasterises at 2x.
#include <string>
#include <string_view>

namespace art {

// A number written the short way SVG likes ("12", "12.5", "-3.25").
std::string num(double value);

class SvgDoc {
 public:
  SvgDoc(double width, double height);

  void def(std::string_view text);
  void add(std::string_view text);
  std::string str() const;

 private:
  double width_;
  double height_;
  std::string defs_;
  std::string body_;
};

}  // namespace art
