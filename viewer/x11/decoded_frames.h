#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame_memory.h"
#include "pixel_format.h"

// A frame picture that could not be decoded: the holder that carries it
// (1 for `Image1`) and, in what(), the decoder's own words.
class FrameDecodeError : public std::runtime_error {
 public:
  FrameDecodeError(int holder, const std::string& message)
      : std::runtime_error(message), holder(holder) {}
  int holder;
};

// One decoded frame inside the frame memory, its pixels in the format that
// was asked for, packed from the start of each row.
struct DecodedFrame {
  std::size_t offset;  // of its first row in the frame memory
  int width;
  int height;
  std::size_t rowBytes;  // four bytes a pixel: the decoded layout, which conversion keeps
};

// All frame pictures, decoded once into one block of frame memory.
class DecodedFrames {
 public:
  // Decodes every file in `jpegs`, on as many threads as there are
  // processors, and converts each frame once into the pixel format that
  // `meanwhile` returns. The calling thread first runs `meanwhile`, then
  // decodes too. Throws FrameDecodeError naming the first holder, in holder
  // order, whose file failed, or what `meanwhile` threw.
  explicit DecodedFrames(std::span<const std::span<const std::uint8_t>> jpegs,
                         const std::function<PixelFormat()>& meanwhile = [] { return PixelFormat::decoderOrder(); });

  const std::vector<DecodedFrame>& frames() const { return frames_; }
  FrameMemory& memory() { return *memory_; }

 private:
  std::vector<DecodedFrame> frames_;
  std::unique_ptr<FrameMemory> memory_;
};
