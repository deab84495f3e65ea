/*
 * Decodes every committed frame on the first call and keeps the results in a function-local
 * static, which later calls share.
 */
#include "committed_frames.h"

#include "frame_files.h"
#include "read_file.h"

namespace zuk {

const std::vector<DecodedImage>& committedFrames() {
  static const std::vector<DecodedImage> frames = [] {
    std::vector<DecodedImage> all;
    all.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i) all.push_back(decodeJpegRgb(readAsset(frameFile(i))));
    return all;
  }();
  return frames;
}

}  // namespace zuk
