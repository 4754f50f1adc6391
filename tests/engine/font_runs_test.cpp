#include "engine/font_runs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A Latin-only primary font and a CJK-only fallback.
bool latin(char32_t c) { return c < 0x250; }
bool cjk(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

TEST(FontRuns, CharactersGoToTheFontThatHasThem) {
  struct Case {
    const char* text;
    std::vector<FontRun> runs;
  };
  const Case cases[] = {
      {"Log", {{"Log", false}}},
      {"只显示Log", {{"只显示", true}, {"Log", false}}},
      {"[Log]显示 全部!", {{"[Log]", false}, {"显示", true}, {" ", false}, {"全部", true}, {"!", false}}},
      {"\xE2\x96\x88", {{"\xE2\x96\x88", false}}},       // neither has it: the primary's box
      {"A\xFF显", {{"A\xFF", false}, {"显", true}}},     // a broken byte stays with the primary
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitFontRuns(c.text, latin, cjk), c.runs) << c.text;
}

TEST(FontRuns, WithoutAFallbackEverythingStaysWithThePrimary) {
  EXPECT_EQ(splitFontRuns("清除Log", latin, nullptr), (std::vector<FontRun>{{"清除Log", false}}));
}

}  // namespace
}  // namespace engine
