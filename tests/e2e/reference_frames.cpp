#include "reference_frames.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

#include "e2e_config.h"
#include "jpeg_decoder.h"

namespace {

constexpr int kStep = 5;                 // compare every fifth pixel each way
constexpr double kMatchTolerance = 4.0;  // mean difference of a channel, 0 to 255

}  // namespace

ReferenceFrames::ReferenceFrames() {
  for (int holder = 1; holder <= kCount; ++holder) {
    char name[32];
    std::snprintf(name, sizeof name, "/image%02d.jpg", holder);
    std::ifstream file(std::string(e2e::kFramesDirectory) + name, std::ios::binary);
    const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(file), {}};
    const JpegSize size = readJpegSize(jpeg);
    if (size.width != kSize || size.height != kSize) {
      throw std::runtime_error(std::string("unexpected frame size in ") + (name + 1));
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
    decodeJpeg(jpeg, pixels.data(), std::size_t{kSize} * 4);
    frames_.push_back(std::move(pixels));
  }
}

const std::uint8_t* ReferenceFrames::pixel(int index, int x, int y) const {
  return frames_[static_cast<std::size_t>(index)].data() + (static_cast<std::size_t>(y) * kSize + x) * 4;
}

std::optional<int> ReferenceFrames::identify(const std::uint8_t* pixels, int width, int height,
                                             int rowBytes) const {
  double best = std::numeric_limits<double>::max();
  int bestIndex = -1;
  for (int index = 0; index < kCount; ++index) {
    long difference = 0;
    long samples = 0;
    for (int y = 0; y < height; y += kStep) {
      for (int x = 0; x < width; x += kStep) {
        const std::uint8_t* grabbed =
            pixels + static_cast<std::ptrdiff_t>(y) * rowBytes + static_cast<std::ptrdiff_t>(x) * 4;
        const std::uint8_t* reference = pixel(index, x, y);
        for (int channel = 0; channel < 3; ++channel) {
          difference += std::abs(int{grabbed[channel]} - int{reference[channel]});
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
  if (best > kMatchTolerance) {
    return std::nullopt;
  }
  return bestIndex;
}
