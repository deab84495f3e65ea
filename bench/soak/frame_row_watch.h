#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zuk {

// Tells which frame the window shows from one row of its picture, grabbed
// from the screen: the row, chosen once, where the 24 frames differ most
// from one another, so a grab is small enough to take every millisecond.
class FrameRowWatch {
 public:
  // `frames`: the 24 decoded frames; the picture's top left corner is at
  // (`left`, `top`) on the screen and `width` of its columns are visible.
  FrameRowWatch(Display* display, int left, int top, int width, const std::vector<std::vector<std::uint8_t>>& frames);

  // The frame on screen now; none when the row matches no frame.
  std::optional<int> sample();

  int row() const { return row_; }

 private:
  Display* display_;
  int left_;
  int top_;
  int width_;
  int row_ = 0;
  std::vector<std::vector<std::uint8_t>> rows_;  // blue, green, red of each frame's row
};

}  // namespace zuk
