#pragma once

#include <array>

#include "zorvane.h"

// All thirteen variables of the motion state, to check what a handler left
// alone.
inline std::array<TaggedValue, 13> motionState(const zorvane& w) {
  return {w.k, w.l, w.m, w.mm, w.n, w.m1, w.mm1, w.n1, w.nm, w.yyy, w.hl, w.v1, w.v2};
}

inline bool sameState(const std::array<TaggedValue, 13>& a, const std::array<TaggedValue, 13>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i].sameAs(b[i])) {
      return false;
    }
  }
  return true;
}
