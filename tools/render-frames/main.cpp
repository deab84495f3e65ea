// render-frames OUTPUT_DIR [FRAME]: renders the 24 frame pictures of the
// mechanism into OUTPUT_DIR as image01.jpg to image24.jpg (frame 0 to 23),
// or only the one frame FRAME (0 to 23).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "camera_path.h"
#include "jpeg_encoder.h"
#include "parts.h"
#include "rasterizer.h"

namespace zuk {

namespace {

// The frames that the command line asks for, or nothing when it is wrong.
std::optional<std::vector<int>> requestedFrames(int argc, char** argv) {
  if (argc == 2) {
    std::vector<int> all(kFrameCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  if (argc != 3) return std::nullopt;
  const std::string text = argv[2];
  if (text.empty() || text.size() > 2 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int frame = std::stoi(text);
  if (frame >= kFrameCount) return std::nullopt;
  return std::vector<int>{frame};
}

// Renders and encodes the given frames, several at a time.
std::vector<std::vector<std::uint8_t>> renderFrames(const Mesh& mesh, const std::vector<int>& frames) {
  std::vector<std::vector<std::uint8_t>> files(frames.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < frames.size(); i = next++) {
      files[i] = encodeJpeg(renderView(mesh, viewOfFrame(frames[i])));
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(frames.size()));
  std::vector<std::jthread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  workers.clear();  // joins: every frame is done
  return files;
}

}  // namespace

}  // namespace zuk

int main(int argc, char** argv) {
  const std::optional<std::vector<int>> frames = zuk::requestedFrames(argc, argv);
  if (!frames) {
    std::fprintf(stderr, "usage: render-frames OUTPUT_DIR [FRAME 0-23]\n");
    return 2;
  }

  const zuk::Mesh mesh = zuk::buildMechanism();
  const std::vector<std::vector<std::uint8_t>> files = zuk::renderFrames(mesh, *frames);
  for (std::size_t i = 0; i < frames->size(); ++i) {
    const std::string path = std::string(argv[1]) + "/" + zuk::window_facts::frameFileName((*frames)[i]);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(files[i].data()), static_cast<std::streamsize>(files[i].size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "render-frames: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
