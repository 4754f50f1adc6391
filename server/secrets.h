#pragma once
// Bearer secrets: tokens are 256 random bits from the system's secure source,
// and the database keeps only SHA-256 hashes of tokens and login identities,
// so a copy of the database signs nobody in.
#include <cstddef>
#include <string>
#include <string_view>

// `count` random bytes from the secure source, as 2 x `count` lower-case hex digits.
std::string randomHex(size_t count);
// 64 lower-case hex digits.
std::string newToken();
// True for text that newToken could have made (checked before any lookup).
bool looksLikeToken(std::string_view text);
// The SHA-256 of `text` as 64 lower-case hex digits.
std::string sha256Hex(std::string_view text);
// `bytes` as lower-case hex digits.
std::string hexText(const unsigned char* bytes, size_t count);
