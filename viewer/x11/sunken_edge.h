#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "pixel_format.h"

namespace zuk {

// The colours of the classic 3-D look, as 0xRRGGBB.
namespace edge_colours {
inline constexpr std::uint32_t kShadow = 0x808080;      // outer ring, top and left
inline constexpr std::uint32_t kDarkShadow = 0x404040;  // inner ring, top and left
inline constexpr std::uint32_t kHighlight = 0xFFFFFF;   // outer ring, bottom and right
inline constexpr std::uint32_t kLight = 0xD4D0C8;       // inner ring, bottom and right
inline constexpr std::uint32_t kFace = 0xD4D0C8;        // a control's own background
}  // namespace edge_colours

// Draws a sunken edge two pixels wide around the `width` by `height`
// window `target`: each ring's top and left sides dark, its bottom and right
// sides light, so the inside looks set into the surface. `format` is the
// window's pixel format.
void drawSunkenEdge(Display* display, Drawable target, GC gc, const PixelFormat& format, int width, int height);

}  // namespace zuk
