#pragma once

#include <string>
#include <string_view>

// The fixed facts of window `zorvane`, in one place: the program builds its
// window from them, and the tests and benchmarks that need them to do their
// work read them here. The build's list of the frame files is
// cmake/frame_files.cmake.
namespace zuk::window_facts {

// The program's name: the prefix of its error lines, and the name by which
// the desktop knows its window (task bars group windows by it, window
// managers' rules name them by it).
inline constexpr std::string_view kProgramName = "zuk-rack-vcr";

// The help line that is the window's title, 136 characters, Latin-1.
inline constexpr std::string_view kTitle =
    "   ZUK-rack VCR  (vibration-free as six-in-line, long dwell at TDC, low slider speed)"
    "       Use:  . , + - / * mouse , .      ESC to Quit";

// The window's inner area, in pixels.
inline constexpr int kInnerWidth = 703;
inline constexpr int kInnerHeight = 702;

// The picture area `Picture1`: as wide as the inner area, aligned to its
// top, taller than it, with a sunken edge on every side.
inline constexpr int kAreaHeight = 768;
inline constexpr int kEdgeWidth = 2;

// The frames: `Image1` to `Image24` hold frames 0 to 23, each a square
// picture of kFrameSize pixels.
inline constexpr int kFrameCount = 24;
inline constexpr int kFrameSize = 700;

// The file of frame `frame` (0 to 23) in assets/frames/: image01.jpg for
// frame 0, the picture of `Image1`, to image24.jpg.
inline std::string frameFileName(int frame) {
  const int number = frame + 1;
  return "image" + std::to_string(number / 10) + std::to_string(number % 10) + ".jpg";
}

}  // namespace zuk::window_facts
