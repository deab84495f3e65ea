// The pause after each frame is a busy count whose length is the whole pace
// of the playback. This measures it for the counts that occur: the 1000000
// of the start, the 10000 of manual mode, and 0 (pointer on the left or top
// edge). Passes per second are reported as the items-per-second rate.
#include <benchmark/benchmark.h>

#include "count.h"
#include "iteration_work.h"

namespace zuk {

namespace {

// The window calls its iteration work through a pointer; so does this.
void pause(benchmark::State& state, TaggedValue k) {
  IterationWork work = kSpinWork;
  benchmark::DoNotOptimize(work);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    benchmark::DoNotOptimize(countTo(k, work));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(pause, start_k_1000000, TaggedValue::int32(1000000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pause, manual_k_10000, TaggedValue::int16(10000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pause, corner_k_12170, TaggedValue::single(12170.0F))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pause, edge_k_0, TaggedValue::single(0.0F))->Unit(benchmark::kNanosecond);

}  // namespace

}  // namespace zuk
