// The checks on client text: UTF-8, length in characters, trimming, control
// characters and the case folding behind unique team names.
#include "server/text_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRules, CountsCharactersOfValidUtf8) {
  struct Case {
    std::string text;
    std::optional<size_t> count;
  };
  const Case cases[] = {
      {"", 0},
      {"Roses", 5},
      {"\xC3\xA9t\xC3\xA9", 3},                 // été
      {"\xE6\x97\xA5\xE6\x9C\xAC", 2},          // 日本
      {"\xF0\x9F\x8C\xB9", 1},                  // a rose emoji
      {"\xC3", std::nullopt},                   // cut short
      {"\x80", std::nullopt},                   // a stray continuation byte
      {"\xC0\xAF", std::nullopt},               // overlong "/"
      {"\xED\xA0\x80", std::nullopt},           // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt},       // above U+10FFFF
      {"ok\xFF", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(characterCount(c.text), c.count) << c.text;
}

TEST(TextRules, TrimsAsciiAndUnicodeSpaces) {
  EXPECT_EQ(trimmed("  Roses \t\n"), "Roses");
  EXPECT_EQ(trimmed("\xC2\xA0Roses\xE3\x80\x80"), "Roses");  // no-break and ideographic spaces
  EXPECT_EQ(trimmed("Red  Roses"), "Red  Roses");
  EXPECT_EQ(trimmed("   "), "");
}

TEST(TextRules, FindsControlCharacters) {
  EXPECT_FALSE(hasControlCharacter("plain text", false));
  EXPECT_TRUE(hasControlCharacter(std::string("nul\0here", 8), false));
  EXPECT_TRUE(hasControlCharacter("tab\there", false));
  EXPECT_TRUE(hasControlCharacter("del\x7F", false));
  EXPECT_TRUE(hasControlCharacter("two\nlines", false));
  EXPECT_FALSE(hasControlCharacter("two\nlines", true));
}

TEST(TextRules, FoldsCaseOfLatinGreekAndCyrillic) {
  EXPECT_EQ(foldCase("ROSES and Roses"), "roses and roses");
  EXPECT_EQ(foldCase("\xC3\x89" "B\xC3\x88NE"), "\xC3\xA9" "b\xC3\xA8ne");  // ÉBÈNE
  EXPECT_EQ(foldCase("\xC5\xBD" "ALUD"), "\xC5\xBE" "alud");                 // Ž
  EXPECT_EQ(foldCase("\xCE\xA9"), "\xCF\x89");                               // Ω
  EXPECT_EQ(foldCase("\xD0\x9C\xD0\x98\xD0\xA0"), "\xD0\xBC\xD0\xB8\xD1\x80");  // МИР
  EXPECT_EQ(foldCase("\xE6\x97\xA5 9_%"), "\xE6\x97\xA5 9_%");
}

}  // namespace
