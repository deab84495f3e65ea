#pragma once

#include <X11/Xlib.h>

// The colours of the classic 3-D look, as 24-bit true-colour pixels.
namespace edge_colours {
inline constexpr unsigned long kShadow = 0x808080;      // outer ring, top and left
inline constexpr unsigned long kDarkShadow = 0x404040;  // inner ring, top and left
inline constexpr unsigned long kHighlight = 0xFFFFFF;   // outer ring, bottom and right
inline constexpr unsigned long kLight = 0xD4D0C8;       // inner ring, bottom and right
inline constexpr unsigned long kFace = 0xD4D0C8;        // a control's own background
}  // namespace edge_colours

// Draws a sunken edge two pixels wide around the `width` by `height`
// window `target`: each ring's top and left sides dark, its bottom and right
// sides light, so the inside looks set into the surface.
void drawSunkenEdge(Display* display, Drawable target, GC gc, int width, int height);
