#include "decoded_frames.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "jpeg_decoder.h"

namespace {

constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kBytesPerPixel = 4;

std::size_t roundUpToPage(std::size_t bytes) { return (bytes + kPageBytes - 1) / kPageBytes * kPageBytes; }

}  // namespace

DecodedFrames::DecodedFrames(std::span<const std::span<const std::uint8_t>> jpegs,
                             const std::function<void()>& meanwhile) {
  // The headers first, to lay the frames out, each on pages of its own.
  std::size_t total = 0;
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    JpegSize size{};
    try {
      size = readJpegSize(jpegs[i]);
    } catch (const JpegError& error) {
      throw FrameDecodeError(static_cast<int>(i) + 1, error.what());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * kBytesPerPixel;
    frames_.push_back({total, size.width, size.height, rowBytes});
    total += roundUpToPage(rowBytes * static_cast<std::size_t>(size.height));
  }
  memory_ = std::make_unique<FrameMemory>(std::max(total, kPageBytes));

  std::vector<std::optional<std::string>> failures(jpegs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jpegs.size(); i = next++) {
      const DecodedFrame& frame = frames_[i];
      try {
        decodeJpeg(jpegs[i], memory_->data() + frame.offset, frame.rowBytes);
      } catch (const JpegError& error) {
        failures[i] = error.what();
      }
    }
  };
  const std::size_t threadCount =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jpegs.size(), 1));
  std::vector<std::jthread> threads;
  for (std::size_t t = 1; t < threadCount; ++t) {
    threads.emplace_back(work);
  }
  meanwhile();  // should it throw, the threads finish and join on the way out
  work();
  threads.clear();  // joins

  for (std::size_t i = 0; i < failures.size(); ++i) {
    if (failures[i]) {
      throw FrameDecodeError(static_cast<int>(i) + 1, *failures[i]);
    }
  }
}
