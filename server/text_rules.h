#pragma once
// Checks on text from clients: valid UTF-8, length in characters (code
// points), trimming, and the case folding that makes team names unique
// ignoring case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The number of characters, or nullopt when `text` is not valid UTF-8
// (overlong forms, surrogates and code points above U+10FFFF included).
std::optional<size_t> characterCount(std::string_view text);
// Without the white space (ASCII and Unicode spaces) at both ends; `text` must be valid UTF-8.
std::string trimmed(std::string_view text);
// True when `text` holds a control character (U+0000 to U+001F, U+007F),
// not counting line breaks when `allowLineBreaks`.
bool hasControlCharacter(std::string_view text, bool allowLineBreaks);
// Lower case for the Latin, Greek and Cyrillic letters that have one, so
// "Rose", "ROSE" and "rose" (or "Ébène" and "ébène") fold alike.
std::string foldCase(std::string_view text);
