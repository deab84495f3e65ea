#pragma once

#include "spin.h"

namespace zuk {

// The work of one iteration of the pause's count and what it works on: the
// fixed spin in the program, which needs nothing, a counter in tests. The
// pause calls it through this plain function pointer, nothing heavier: the
// program's count makes some 25 million calls a second, and the spin's
// length was chosen with this call included.
struct IterationWork {
  void (*step)(void* context);
  void* context;

  void operator()() const { step(context); }
};

// The program's work: one spin.
inline constexpr IterationWork kSpinWork{[](void* /*context*/) { spinOnce(); }, nullptr};

}  // namespace zuk
