// The pause after each frame is a busy count whose length is the whole pace
// of the playback. This measures it for the counts that occur: the count of
// the start, that of manual mode, and the two ends of what a move in normal
// mode sets: the longest, with the pointer at the window's lower right, and
// 0, on the picture's left or top edge. Each line shows its count as k, and
// passes per second as the items-per-second rate.
#include <benchmark/benchmark.h>

#include "area_scale.h"
#include "count.h"
#include "iteration_work.h"
#include "pace_counts.h"
#include "pace_product.h"
#include "window_facts.h"

namespace zuk {

namespace {

// The picture area as the window has it: as wide as the window's inner
// area, taller than it, with its sunken edge.
constexpr AreaScale kArea =
    AreaScale::ofArea(window_facts::kInnerWidth, window_facts::kAreaHeight, window_facts::kEdgeWidth);

// The count that a move in normal mode sets with the pointer on the area's
// pixel (`areaX`, `areaY`).
TaggedValue paceAt(int areaX, int areaY) {
  return TaggedValue::single(paceProduct(kArea.x(areaX), kArea.y(areaY)).value);
}

// The window's lower right pixel lies on the area's sunken edge, where moves
// set no pace; the last one that does is in the inner part's last column
// and the window's last row.
constexpr int kLastColumn = kArea.edgeWidth + kArea.partWidth - 1;
constexpr int kLastRow = window_facts::kInnerHeight - 1;

// The window calls its iteration work through a pointer; so does this.
void pause(benchmark::State& state, TaggedValue k) {
  IterationWork work = kSpinWork;
  benchmark::DoNotOptimize(work);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    benchmark::DoNotOptimize(countTo(k, work));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["k"] = k.exact();
}

BENCHMARK_CAPTURE(pause, start, kStartPace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pause, manual, kManualPace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pause, lower_right, paceAt(kLastColumn, kLastRow))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pause, edge, paceAt(kArea.edgeWidth, kArea.edgeWidth))->Unit(benchmark::kNanosecond);

}  // namespace

}  // namespace zuk
