/*
 * Decodes each of the kFrameCount frame files once, on the first call, into a static vector that
 * every later call returns.
 */
#include "decoded_frames.h"

#include "frame_files.h"
#include "read_file.h"

const std::vector<DecodedImage>& decodedFrames() {
  static const std::vector<DecodedImage> frames = [] {
    std::vector<DecodedImage> all;
    all.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i) all.push_back(decodeJpeg(readAsset(frameFile(i))));
    return all;
  }();
  return frames;
}
