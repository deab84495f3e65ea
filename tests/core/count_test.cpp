/*
 * Checks countTo, which calls its body once per count and returns the final counter as an Int32
 * whatever kind the end has. The counts behave like a loop from 0 while the counter stays at or
 * below the end, so 1234.5 gives 1235, 0.5 gives 1 and -0.5 gives 0. The spin test then uses
 * spinState to check that each iteration runs spinOnce's kSpinSteps steps.
 */
#include "count.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "spin.h"

namespace zuk {

namespace {

TEST(Count, IterationsFollowTheEndFractionIncluded) {
  struct Case {
    const char* name;
    TaggedValue end;
    long long iterations;
  };
  const Case cases[] = {
      {"start, 32-bit", TaggedValue::int32(1000000), 1000001},
      {"manual mode, 16-bit", TaggedValue::int16(10000), 10001},
      {"fraction", TaggedValue::single(1234.5F), 1235},
      {"between 0 and 1", TaggedValue::single(0.5F), 1},
      {"zero", TaggedValue::single(0.0F), 1},
      {"empty", TaggedValue(), 1},
      {"just below 0", TaggedValue::single(-0.5F), 0},
      {"negative", TaggedValue::single(-3000.0F), 0},
      {"largest whole pace below a fraction", TaggedValue::single(13324.999F), 13325},
  };
  for (const Case& c : cases) {
    long long calls = 0;
    const TaggedValue counter = countTo(c.end, [&] { ++calls; });
    EXPECT_EQ(calls, c.iterations) << c.name;
    EXPECT_EQ(counter.integer(), c.iterations) << c.name;
    EXPECT_EQ(counter.kind(), TaggedValue::Kind::Int32) << c.name;
  }
}

}  // namespace

namespace {

// The spin of the program's pause really runs once per iteration, whatever
// the optimiser does: its state advances by exactly that many steps.
TEST(Count, SpinWorkRunsOncePerIteration) {
  spinState = 12345U;
  countTo(TaggedValue::single(999.75F), spinOnce);  // 1,000 iterations
  std::uint32_t expected = 12345U;
  // Replays the same linear congruential step kSpinSteps times per iteration from the same seed,
  // so a skipped or merged call would leave spinState different.
  for (int step = 0; step < 1000 * kSpinSteps; ++step) {
    expected = expected * 1664525U + 1013904223U;
  }
  EXPECT_EQ(spinState, expected);
}

}  // namespace

}  // namespace zuk
