#pragma once
// Little-endian primitives and length-prefixed strings, the building blocks of
// every record the writer emits.
#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

inline void putU8(std::string& out, uint8_t v) { out += static_cast<char>(v); }

inline void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) putU8(out, static_cast<uint8_t>(v >> (8 * i)));
}

inline void putI32(std::string& out, int32_t v) { putU32(out, static_cast<uint32_t>(v)); }

inline void putU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) putU8(out, static_cast<uint8_t>(v >> (8 * i)));
}

// The 7-bit encoded length, then the UTF-8 bytes.
inline void putString(std::string& out, std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    putU8(out, static_cast<uint8_t>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  putU8(out, static_cast<uint8_t>(length));
  out += text;
}

}  // namespace nrbf
