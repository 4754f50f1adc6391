#include "engine/text_render.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render.h"
#include "engine/widgets.h"

namespace engine {
namespace {

constexpr int WIDTH = 600;
constexpr int HEIGHT = 1280;  // one pixel per canvas unit

// A font path that does not exist, new each call: a missing font is logged once per run.
std::string missingFont() {
  static int count = 0;
  std::string name = "patience-missing-font-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".ttc";
  return (std::filesystem::temp_directory_path() / name).string();
}

// Which pixels a label inks, drawn alone in white on black.
struct Ink {
  std::vector<bool> mask;
  int left = WIDTH, right = -1;
  bool empty() const { return right < 0; }
  int width() const { return right - left + 1; }
};

class TextRenderTest : public ::testing::Test {
 protected:
  Ink draw(const std::string& text, const FontFiles& files = {}) {
    auto renderer = Renderer::createHeadless(WIDTH, HEIGHT, false, files);
    Text label("label", text);
    label.setSize({WIDTH, 100});
    label.setFontSize(40);
    renderer->drawFrame(label);
    std::vector<uint32_t> pixels = renderer->readPixels();
    Ink ink;
    ink.mask.resize(pixels.size());
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        bool inked = ((pixels[static_cast<size_t>(y) * WIDTH + x] >> 16) & 0xFF) > 128;
        ink.mask[static_cast<size_t>(y) * WIDTH + x] = inked;
        if (!inked) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    }
    return ink;
  }
};

TEST_F(TextRenderTest, ChineseIsDrawnWithTheFallbackFont) {
  Ink xian = draw("显");
  Ink shi = draw("示");
  Ink missing = draw("\xCD\xB8");  // U+0378, unassigned: the missing-glyph box
  ASSERT_FALSE(xian.empty());
  EXPECT_NE(xian.mask, shi.mask);  // boxes would all look alike
  EXPECT_NE(xian.mask, missing.mask);
  // Without the fallback both are the same box: the check above can tell.
  log::ScopedQuiet quiet;
  FontFiles noFallback;
  noFallback.fallback = missingFont();
  EXPECT_EQ(draw("显", noFallback).mask, draw("示", noFallback).mask);
}

TEST_F(TextRenderTest, AMixedLineIsWiderByItsChineseCharacters) {
  Ink latin = draw("LogLog");
  Ink mixed = draw("Log显示Log");
  // Two full-width characters of a 40-pixel font in the middle.
  EXPECT_GT(mixed.width() - latin.width(), 60);
  EXPECT_LT(mixed.width() - latin.width(), 100);
}

TEST_F(TextRenderTest, AMissingFallbackFontIsLoggedOnceAndLatinStillDraws) {
  FontFiles files;
  files.fallback = missingFont();
  log::ScopedQuiet quiet;
  uint64_t before = log::lineCount();
  auto renderer = Renderer::createHeadless(WIDTH, HEIGHT, false, files);
  Text label("label", "清除Log");
  label.setSize({WIDTH, 100});
  for (int frame = 0; frame < 3; ++frame) {
    label.setText(frame % 2 ? "清除Log" : "Log清除");  // laid out again each frame
    renderer->drawFrame(label);
  }
  EXPECT_EQ(log::lineCount(), before + 1);
  EXPECT_NE(log::lastLine().find(files.fallback), std::string::npos) << log::lastLine();
  EXPECT_FALSE(draw("清除Log", files).empty());
}

}  // namespace
}  // namespace engine
