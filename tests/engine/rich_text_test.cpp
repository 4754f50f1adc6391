/*
 * Parses strings with colour and size tags into lines of styled runs, then checks either the runs
 * or the text left visible. The number passed in is the size a run has outside any size tag, and
 * the flag turns tag parsing on. A run without a colour tag carries nullopt rather than a default
 * colour.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color RED{1, 0, 0, 1};

// Tags nest: "c" has the size of the inner tag and the colour of the outer one, and "d" is back to
// neither.
TEST(RichText, TagsAreAppliedAndStripped) {
  auto lines = parseRichText("a<color=red>b<size=40>c</size></color>d", 28, true);
  ASSERT_EQ(lines.size(), 1u);
  std::vector<TextRun> expected = {
      {"a", std::nullopt, 28}, {"b", RED, 28}, {"c", RED, 40}, {"d", std::nullopt, 28}};
  EXPECT_EQ(lines[0].runs, expected);
  EXPECT_EQ(plainText(lines), "abcd");
}

// Named green is the half-bright 128/255, not full green. Hex values need six or eight valid
// digits; five digits, a bad digit or an unknown name give nullopt.
TEST(RichText, ColourValues) {
  struct Case {
    const char* value;
    std::optional<Color> color;
  };
  const Case cases[] = {
      {"red", RED},
      {"yellow", Color(1, 1, 0)},
      {"green", Color(0, 128.0f / 255, 0)},
      {"white", Color::white()},
      {"black", Color::black()},
      {"#7CFC00", Color::hex("#7CFC00")},
      {"#FF000080", Color(1, 0, 0, 128.0f / 255)},
      {"#12345", std::nullopt},
      {"purple", std::nullopt},
      {"#GG0000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseTagColor(c.value), c.color) << c.value;
}

// A newline does not close a tag, so "two" keeps the colour opened on the line before. The blank
// line counts as a line with no runs, which makes four.
TEST(RichText, LinesBreakAndKeepTheOpenStyle) {
  auto lines = parseRichText("<color=#7CFC00>one\ntwo</color>\n\nthree", 28, true);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].runs[0].color, Color::hex("#7CFC00"));
  EXPECT_EQ(lines[1].runs[0].text, "two");
  EXPECT_EQ(lines[1].runs[0].color, Color::hex("#7CFC00"));
  EXPECT_TRUE(lines[2].runs.empty());
  EXPECT_EQ(lines[3].runs[0].color, std::nullopt);
}

// A tag that cannot be applied is shown as typed, and so is its closing tag. An unclosed but valid
// tag is still applied and stripped.
TEST(RichText, MalformedOrUnknownTagsStayVisible) {
  struct Case {
    const char* text;
    const char* visible;
  };
  const Case cases[] = {
      {"a<b>c", "a<b>c"},
      {"x</color>y", "x</color>y"},
      {"<color=blue>z</color>", "<color=blue>z</color>"},
      {"<size=0>q", "<size=0>q"},
      {"1 < 2", "1 < 2"},
      {"<color=red>open", "open"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainText(parseRichText(c.text, 28, true)), c.visible) << c.text;
}

TEST(RichText, PlainLabelsKeepTheirTags) {
  EXPECT_EQ(plainText(parseRichText("<color=red>x</color>", 28, false)), "<color=red>x</color>");
}

}  // namespace
}  // namespace engine
