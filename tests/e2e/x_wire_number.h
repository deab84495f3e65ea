#pragma once

#include <cstddef>
#include <cstdint>

namespace zuk {

// The unsigned number of `width` bytes (1, 2 or 4) at `at`, as an X client
// and its server exchange it: in the byte order that the client declared in
// its connection set-up, most significant byte first when `bigEndian`.
inline std::uint32_t readWireNumber(const std::uint8_t* at, std::size_t width, bool bigEndian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const std::size_t index = bigEndian ? i : width - 1 - i;
    value = (value << 8) | at[index];
  }
  return value;
}

}  // namespace zuk
