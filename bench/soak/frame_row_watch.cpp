/*
 * Picks once the frame row that best tells the given frames apart, then identifies the frame on
 * screen by grabbing only that row. The constructor scores every seventh row by the smallest
 * difference between any two frames over the visible width. It keeps the best-scoring row and
 * copies that row of each frame. sample grabs the row at the picture's screen position and returns
 * the frame whose copy is closest, if that frame lies within the tolerance.
 */
#include "frame_row_watch.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "frame_files.h"

namespace zuk {

namespace {

constexpr int kRowStep = 7;              // rows tried when choosing
constexpr double kMatchTolerance = 4.0;  // mean difference of a channel, 0 to 255
constexpr double kLeastSeparation = 12.0;

// Mean difference of a channel between two rows of `width` four-byte pixels.
double rowDifference(const std::uint8_t* a, const std::uint8_t* b, int width) {
  // At most 700 pixels times 3 channels times 255, which a long holds.
  long sum = 0;
  for (int x = 0; x < width; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      sum += std::abs(int{a[x * 4 + channel]} - int{b[x * 4 + channel]});
    }
  }
  // The result is the mean per channel, 0 to 255: a sum of 2100 over 700 pixels gives 1.0.
  return static_cast<double>(sum) / (3.0 * width);
}

const std::uint8_t* rowOf(const std::vector<std::uint8_t>& frame, int y) {
  return frame.data() + static_cast<std::ptrdiff_t>(y) * kFrameSize * 4;
}

}  // namespace

FrameRowWatch::FrameRowWatch(Display* display, int left, int top, int width,
                             const std::vector<std::vector<std::uint8_t>>& frames)
    : display_(display), left_(left), top_(top), width_(width) {
  double bestSeparation = 0.0;
  for (int y = 0; y < kFrameSize - 2; y += kRowStep) {
    // With fewer than two frames no pair exists, so the score stays at the maximum and row 0 is
    // kept.
    double separation = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < frames.size(); ++a) {
      for (std::size_t b = a + 1; b < frames.size(); ++b) {
        separation = std::min(separation, rowDifference(rowOf(frames[a], y), rowOf(frames[b], y), width_));
      }
    }
    // The comparison is strict, so on a tie the earlier row stays.
    if (separation > bestSeparation) {
      bestSeparation = separation;
      row_ = y;
    }
  }
  if (bestSeparation < kLeastSeparation) {
    throw std::runtime_error("no row of the frames tells them all apart");
  }
  for (const auto& frame : frames) {
    rows_.emplace_back(rowOf(frame, row_), rowOf(frame, row_) + static_cast<std::ptrdiff_t>(width_) * 4);
  }
}

std::optional<int> FrameRowWatch::sample() {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), left_, top_ + row_, static_cast<unsigned>(width_), 1,
                            AllPlanes, ZPixmap);
  if (image == nullptr) {
    return std::nullopt;
  }
  // The grabbed row is compared byte for byte with the stored rows, as four-byte pixels.
  const auto* grabbed = reinterpret_cast<const std::uint8_t*>(image->data);
  std::optional<int> found;
  // Starting from the tolerance means that only a mean difference of 4 or less is accepted.
  // Because the test is <=, a later frame that is equally close replaces the earlier one.
  double best = kMatchTolerance;
  for (std::size_t frame = 0; frame < rows_.size(); ++frame) {
    const double difference = rowDifference(grabbed, rows_[frame].data(), width_);
    if (difference <= best) {
      best = difference;
      found = static_cast<int>(frame);
    }
  }
  // The image is freed only here because grabbed points into its data.
  XDestroyImage(image);
  return found;
}

}  // namespace zuk
