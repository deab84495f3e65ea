#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The 24 frames decoded from assets/frames/ when the tests run, to tell
// which frame the window shows.
class ReferenceFrames {
 public:
  static constexpr int kCount = 24;
  static constexpr int kSize = 700;

  ReferenceFrames();

  // The blue, green, red, unused pixel of frame `index` at (`x`, `y`).
  const std::uint8_t* pixel(int index, int x, int y) const;

  // The frame that `pixels` shows, 32-bit pixels of `width` by `height`
  // (rows of `rowBytes`) grabbed from the picture's top left corner on;
  // none when no frame matches closely, as in a grab torn between two.
  std::optional<int> identify(const std::uint8_t* pixels, int width, int height, int rowBytes) const;

 private:
  std::vector<std::vector<std::uint8_t>> frames_;
};
