#pragma once

#include "tagged_value.h"

namespace zuk {

// The counts of the pause after each frame that the window sets by itself,
// each of the kind the count `k` holds it in; a move in normal mode sets the
// count from the pointer instead (pace_product.h).
inline constexpr TaggedValue kStartPace = TaggedValue::int32(1000000);  // from the start until a mouse move
inline constexpr TaggedValue kManualPace = TaggedValue::int16(10000);   // after every move in manual mode

}  // namespace zuk
