#pragma once

#include <bit>
#include <cstdint>

// One colour channel of a true-colour pixel: the run of bits that its mask
// sets. Places an 8-bit level there, scaled to the channel's own levels.
class PixelChannel {
 public:
  explicit constexpr PixelChannel(std::uint32_t mask)
      : shift_(mask == 0 ? 0 : std::countr_zero(mask)),
        maximum_(mask == 0 ? 0 : mask >> std::countr_zero(mask)) {}

  // The channel's bits for `level` (0 to 255), rounded to the nearest.
  constexpr std::uint32_t place(std::uint32_t level) const {
    return static_cast<std::uint32_t>((std::uint64_t{level} * maximum_ + 127) / 255) << shift_;
  }

 private:
  int shift_;
  std::uint32_t maximum_;  // the channel's highest level
};
