/*
 * Holds the committed frames and tells which one a grabbed picture shows by comparing it with each
 * frame on a coarse grid. The frame with the smallest mean channel difference wins, and it is
 * accepted only within a tolerance.
 */
#include "reference_frames.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "committed_frames.h"
#include "frame_files.h"

namespace zuk {

namespace {

constexpr int kStep = 5;                 // compare every fifth pixel each way
constexpr double kMatchTolerance = 4.0;  // mean difference of a channel, 0 to 255

}  // namespace

// The size check lets identify index each reference row by kFrameSize without looking at a frame's
// own width.
ReferenceFrames::ReferenceFrames() : frames_(committedFrames()) {
  for (int index = 0; index < kFrameCount; ++index) {
    const DecodedImage& frame = frames_[static_cast<std::size_t>(index)];
    if (frame.width != kFrameSize || frame.height != kFrameSize) {
      throw std::runtime_error("unexpected frame size in " + frameFile(index));
    }
  }
}

std::uint32_t ReferenceFrames::rgbAt(int index, int x, int y) const {
  return frames_[static_cast<std::size_t>(index)].rgbAt(x, y);
}

// The grid reads reference rows and columns up to width and height, so both must be at most
// kFrameSize.
std::optional<int> ReferenceFrames::identify(const std::uint8_t* pixels, int width, int height, int rowBytes) const {
  double best = std::numeric_limits<double>::max();
  int bestIndex = -1;
  for (int index = 0; index < kFrameCount; ++index) {
    const DecodedImage& frame = frames_[static_cast<std::size_t>(index)];
    long difference = 0;
    long samples = 0;
    for (int y = 0; y < height; y += kStep) {
      for (int x = 0; x < width; x += kStep) {
        const std::uint8_t* grabbed =
            pixels + static_cast<std::ptrdiff_t>(y) * rowBytes + static_cast<std::ptrdiff_t>(x) * 4;
        const std::uint8_t* reference = &frame.rgb[(static_cast<std::size_t>(y) * kFrameSize + x) * 3];
        for (int channel = 0; channel < 3; ++channel) {
          // Grabbed bytes run blue, green, red, so reference channel 0 (red) is set against
          // grabbed byte 2.
          difference += std::abs(int{grabbed[2 - channel]} - int{reference[channel]});
        }
        samples += 3;
      }
    }
    const double mean = static_cast<double>(difference) / static_cast<double>(samples);
    if (mean < best) {
      best = mean;
      bestIndex = index;
    }
  }
  // A best mean of 3.5 returns its frame. A best mean of 4.5 returns none, even though it is the
  // closest.
  if (best > kMatchTolerance) {
    return std::nullopt;
  }
  return bestIndex;
}

}  // namespace zuk
