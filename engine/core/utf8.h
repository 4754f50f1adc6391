#pragma once
// Reading UTF-8 text one character at a time (typed text, labels split by font).
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct Utf8Char {
  char32_t codepoint = 0;
  size_t length = 0;  // bytes of its sequence
};

// The character whose sequence starts at byte `at`; nullopt for a stray
// continuation byte or a truncated or malformed sequence (skip one byte).
std::optional<Utf8Char> readUtf8(std::string_view text, size_t at);

}  // namespace engine
