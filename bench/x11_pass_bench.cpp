// What one pass of the playback costs at the shortest pause (k = 0) beside
// its count: setting the next frame's picture and the yield, which drains
// the events and returns once the frame is on screen. Needs DISPLAY, an X
// server with nothing else going on (x11-bench.sh starts one).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "embedded_frames.h"
#include "picture_events.h"
#include "window_facts.h"
#include "x11_start.h"

namespace zuk {

namespace {

class NoEvents final : public PictureEvents {
 public:
  void Picture1KeyPress(std::int16_t) override {}
  void Picture1MouseMove(std::int16_t, std::int16_t, float, float) override {}
  void Picture1Click() override {}
  void Picture1DblClick() override {}
};

void setPictureAndYield(benchmark::State& state) {
  static NoEvents events;
  static X11Platform platform = startX11Platform({.programName = std::string(window_facts::kProgramName),
                                                  .title = "pass benchmark",
                                                  .innerWidth = window_facts::kInnerWidth,
                                                  .innerHeight = window_facts::kInnerHeight,
                                                  .areaHeight = window_facts::kAreaHeight,
                                                  .edgeWidth = window_facts::kEdgeWidth,
                                                  .holderPictures = embeddedFrames(),
                                                  .icon = {}});
  static const bool shown = [] {
    platform.setEvents(events);
    platform.show();
    return true;
  }();
  benchmark::DoNotOptimize(shown);
  int holder = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    const bool set = platform.setPicture(platform.holderPicture(holder + 1));
    benchmark::DoNotOptimize(set);
    platform.yieldToEvents();
    holder = (holder + 1) % window_facts::kFrameCount;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(setPictureAndYield)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

}  // namespace zuk
