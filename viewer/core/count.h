#pragma once

#include "tagged_value.h"

namespace zuk {

// Counts from 0 up to `end` in steps of 1, calling `work` once in every
// iteration, and returns the counter's final value, which is the number of
// iterations made: the greatest whole number not above `end`, plus one, when
// `end` is 0 or more, and none when it is below 0. The counter, the step and
// the end are tagged values, so each iteration is one tagged addition and one
// tagged comparison; `end` keeps its fraction.
template <class Work>
TaggedValue countTo(const TaggedValue end, Work&& work) {
  const TaggedValue step = TaggedValue::int32(1);  // 32 bits reach the 1000000 of the start
  TaggedValue counter = TaggedValue::int32(0);
  while (!(counter > end)) {
    work();
    counter = counter + step;
  }
  return counter;
}

}  // namespace zuk
