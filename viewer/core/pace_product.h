#pragma once

#include <functional>

namespace zuk {

// A single-precision result with the floating-point faults raised while it
// was worked out: invalid operation, division by zero or overflow.
struct CheckedSingle {
  float value;
  bool faulted;
};

// Runs `compute` with the floating-point exception flags cleared and reports
// whether it raised a fault. Underflow and inexact results are no fault.
CheckedSingle checkFloatingPoint(const std::function<float()>& compute);

// The pace of a mouse move in normal mode, x * 30 * y: the exact product
// rounded once to single precision. A result that is not finite counts as a
// fault too, since the count of a pause could never reach it.
CheckedSingle paceProduct(float x, float y);

}  // namespace zuk
