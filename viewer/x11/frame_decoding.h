#pragma once

#include <atomic>
#include <barrier>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame_memory.h"
#include "jpeg_decoder.h"
#include "pixel_format.h"
#include "startup_error.h"

namespace zuk {

// A frame picture that could not be decoded: what() is the one line that
// says so, "cannot decode the picture of Image<holder>: " and the words of
// what went wrong (the decoder's own, or those of any other failure).
class FrameDecodeError : public StartupError {
 public:
  FrameDecodeError(int holder, const std::string& failure)
      : StartupError("cannot decode the picture of Image" + std::to_string(holder) + ": " + failure), holder(holder) {}
  int holder;  // 1 for `Image1`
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
  DecodedFrames(std::vector<DecodedFrame> frames, std::unique_ptr<FrameMemory> memory)
      : frames_(std::move(frames)), memory_(std::move(memory)) {}

  const std::vector<DecodedFrame>& frames() const { return frames_; }
  FrameMemory& memory() { return *memory_; }
  const std::uint8_t* pixels(const DecodedFrame& frame) const { return memory_->data() + frame.offset; }

  // Lets the frame memory go and keeps the frames' sizes, once the X server
  // holds copies of the pictures. memory() and pixels() are then not to be
  // used.
  void releaseMemory() { memory_.reset(); }

 private:
  std::vector<DecodedFrame> frames_;
  std::unique_ptr<FrameMemory> memory_;
};

// The decoding of the frame pictures, started at once on every processor
// and finished in the pixel format that the screen turns out to want, so
// that the caller's thread does other work meanwhile.
class FrameDecoding {
 public:
  // Decodes one file into rows of `rowBytes` bytes and throws whatever stops
  // it: decodeJpeg in the program, a stand-in that fails on purpose in tests.
  using Decode = std::function<void(std::span<const std::uint8_t> jpeg, std::uint8_t* pixels, std::size_t rowBytes)>;

  // Reads every file's header, lays the frames out in fresh frame memory and
  // starts decoding them with `decode` on as many threads as there are
  // processors; the first of them starts the others, so this returns at
  // once. Throws FrameDecodeError for a header that cannot be read.
  explicit FrameDecoding(std::span<const std::span<const std::uint8_t>> jpegs, Decode decode = decodeJpeg);

  // Decodes on the calling thread too, converts each frame once into
  // `format`, waits for the threads and gives the frames. Whatever a thread
  // meets in decoding a file (a JpegError, no memory, any exception) is kept
  // for that frame, and every thread still finishes; then this throws
  // FrameDecodeError naming the first holder, in holder order, whose file
  // failed, with the failure's what() ("unknown failure" for an exception
  // that has none). Called once at most.
  DecodedFrames finish(const PixelFormat& format);

  // When finish was not called (the start failed meanwhile): lets the
  // threads decode to the end, converting nothing, and waits for them;
  // failures are dropped.
  ~FrameDecoding();
  FrameDecoding(const FrameDecoding&) = delete;
  FrameDecoding& operator=(const FrameDecoding&) = delete;

 private:
  void work() noexcept;
  void startOthersAndWork() noexcept;
  void dropHelpersFrom(std::size_t helper);

  std::vector<std::span<const std::uint8_t>> jpegs_;
  Decode decode_;
  DecodedFrames decoded_;
  std::vector<std::exception_ptr> failures_;  // what stopped each frame's decoding; kept without a copy that could fail
  std::optional<PixelConverter> converter_;   // none for the decoder's own format
  std::atomic<std::size_t> nextDecoded_{0};
  std::atomic<std::size_t> nextConverted_{0};
  std::size_t threadCount_;  // this one and the helpers
  std::barrier<> allDecoded_;
  bool finishing_ = false;
  std::optional<std::jthread> helpers_;  // the first helper, which joins the others; goes first
};

}  // namespace zuk
