#pragma once

#include <cstdint>

namespace zuk {

// How many steps of dependent integer work make one iteration of the pause's
// count. Chosen so that the 1,000,001 iterations of the starting pause take
// about 40 ms on the project machine: some 25 frames a second.
inline constexpr int kSpinSteps = 31;

// The value the spin works on. Each iteration goes on from where the one
// before stopped, so the processor cannot overlap iterations and the time of
// a count is the sum of its iterations.
inline std::uint32_t spinState = 0x9E3779B9U;

// The fixed work of one iteration: a chain of multiply-adds, each on the
// result of the one before. The empty assembly statement makes every step's
// value opaque to the optimiser, so no build can fold the chain or drop it;
// with no clock and no calibration the pace still follows the processor.
inline void spinOnce() {
  std::uint32_t x = spinState;
  for (int i = 0; i < kSpinSteps; ++i) {
    x = x * 1664525U + 1013904223U;
    __asm__ __volatile__("" : "+r"(x));
  }
  spinState = x;
}

}  // namespace zuk
