// Decoding the 24 frames carried in the program, as it does before it shows
// its window: on all processors, into fresh frame memory each time, page
// faults included.
#include <benchmark/benchmark.h>

#include "embedded_frames.h"
#include "frame_decoding.h"

namespace zuk {

namespace {

void decodeAllFrames(benchmark::State& state) {
  const auto jpegs = embeddedFrames();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    DecodedFrames frames = FrameDecoding(jpegs).finish(PixelFormat::decoderOrder());
    benchmark::DoNotOptimize(frames.memory().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jpegs.size()));
}

BENCHMARK(decodeAllFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace zuk
