#include "visual_choice.h"

#include <X11/Xutil.h>

namespace {

// Depths above this carry an alpha channel, which a compositing window
// manager would show as the window's transparency.
constexpr int kDeepestWithoutAlpha = 24;

}  // namespace

VisualChoice chooseVisual(Display* display, int screen) {
  const VisualChoice fallback{DefaultVisual(display, screen), DefaultDepth(display, screen)};
  if (fallback.visual->c_class == TrueColor) {
    return fallback;
  }
  XVisualInfo wanted{};
  wanted.screen = screen;
  wanted.c_class = TrueColor;
  int count = 0;
  XVisualInfo* offered = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
  // The screen's own depth first, then the deepest without alpha.
  const auto rank = [&](int depth) {
    return depth == fallback.depth ? kDeepestWithoutAlpha + 1 : depth <= kDeepestWithoutAlpha ? depth : 0;
  };
  VisualChoice choice = fallback;
  int best = 0;
  for (int i = 0; i < count; ++i) {
    if (rank(offered[i].depth) > best) {
      best = rank(offered[i].depth);
      choice = {offered[i].visual, offered[i].depth};
    }
  }
  if (offered != nullptr) {
    XFree(offered);
  }
  return choice;
}
