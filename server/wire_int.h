#pragma once
// The protocol's numbers are 32-bit; the database's are 64-bit. Counts and
// ids stay far below the limit, and a value past it is held at the limit
// rather than wrapped into a wrong one.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t wireInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
