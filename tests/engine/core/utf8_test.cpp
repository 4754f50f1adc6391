#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, ReadsOneCharacterAtATime) {
  struct Case {
    std::string_view text;
    size_t at;
    std::optional<char32_t> codepoint;
    size_t length;
  };
  const Case cases[] = {
      {"A", 0, U'A', 1},
      {"\xC3\xA9", 0, U'\u00E9', 2},           // é
      {"x\xE6\x98\xBE", 1, U'\u663E', 3},      // 显 after a letter
      {"\xF0\x9F\x83\x8F", 0, U'\U0001F0CF', 4},
      {"\xE6\x98", 0, std::nullopt, 0},        // truncated
      {"\x98\xBE", 0, std::nullopt, 0},        // a stray continuation byte
      {"\xE6" "A\xBE", 0, std::nullopt, 0},    // a lead byte not followed by continuations
      {"\xFF", 0, std::nullopt, 0},
      {"A", 1, std::nullopt, 0},               // past the end
  };
  for (const auto& c : cases) {
    std::optional<Utf8Char> read = readUtf8(c.text, c.at);
    ASSERT_EQ(read.has_value(), c.codepoint.has_value()) << c.text;
    if (!read) continue;
    EXPECT_EQ(read->codepoint, *c.codepoint) << c.text;
    EXPECT_EQ(read->length, c.length) << c.text;
  }
}

}  // namespace
}  // namespace engine
