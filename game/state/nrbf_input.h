#pragma once
// A bounds-checked cursor over the bytes of a stream. The first failure is
// kept (with its offset) and every later read fails too, so parsing code can
// simply stop at the first false.
#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

class Input {
 public:
  explicit Input(std::string_view data) : data_(data) {}

  size_t offset() const { return pos_; }
  size_t remaining() const { return data_.size() - pos_; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  bool fail(const std::string& message) {
    if (error_.empty()) error_ = message + " at offset " + std::to_string(pos_);
    return false;
  }

  bool u8(uint8_t& out) {
    if (!ok()) return false;
    if (remaining() < 1) return fail("stream ends early");
    out = static_cast<uint8_t>(data_[pos_++]);
    return true;
  }

  // `count` little-endian bytes (1 to 8).
  bool bits(int count, uint64_t& out) {
    if (!ok()) return false;
    if (remaining() < static_cast<size_t>(count)) return fail("stream ends early");
    out = 0;
    for (int i = 0; i < count; ++i) out |= static_cast<uint64_t>(static_cast<uint8_t>(data_[pos_++])) << (8 * i);
    return true;
  }

  bool i32(int32_t& out) {
    uint64_t raw = 0;
    if (!bits(4, raw)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
  }

  // A length-prefixed UTF-8 string; the length may not exceed the bytes left.
  bool lengthPrefixed(std::string& out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = 0;
      if (!u8(b)) return false;
      if (i == 4 && (b & 0xF8) != 0) return fail("string length out of range");
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    if (length > remaining()) return fail("string length " + std::to_string(length) + " beyond the end");
    out.assign(data_.substr(pos_, length));
    pos_ += length;
    return true;
  }

 private:
  std::string_view data_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace nrbf
