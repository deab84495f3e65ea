#pragma once

#include "window_description.h"

namespace zuk {

// The description of the program's window: its fixed facts, the frames and
// the icon that the build carried into the executable.
WindowDescription programWindowDescription();

}  // namespace zuk
