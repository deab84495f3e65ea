/*
 * Picks the visual the frames are drawn with and derives the pixel format of images for it.
 * chooseVisual keeps the screen's default visual when it is true colour and otherwise ranks the
 * true-colour visuals the server lists. visualFormat then checks the choice: it asks the server
 * how many bits a pixel of that depth takes and whether each colour mask is one run of bits, and
 * it throws StartupError naming the display when either check fails.
 */
#include "visual.h"

#include <X11/Xutil.h>

#include <string>

#include "startup_error.h"

namespace zuk {

namespace {

// Depths above this carry an alpha channel, which a compositing window
// manager would show as the window's transparency.
constexpr int kDeepestWithoutAlpha = 24;

const char* className(int visualClass) {
  switch (visualClass) {
    case StaticGray: return "StaticGray";
    case GrayScale: return "GrayScale";
    case StaticColor: return "StaticColor";
    case PseudoColor: return "PseudoColor";
    case TrueColor: return "TrueColor";
    case DirectColor: return "DirectColor";
    default: return "unknown";
  }
}

// A channel's mask: one run of set bits within 32.
bool isChannelMask(unsigned long mask) {
  // A mask with bits above the lowest 32 could not be narrowed to the format's 32-bit masks.
  if (mask == 0 || mask > 0xFFFFFFFFUL) {
    return false;
  }
  // Adding the lowest set bit to a single run carries past its top. 0x00FF00 + 0x100 gives
  // 0x010000, which shares no bit with the mask, so it is accepted. 0x0F0F + 1 gives 0x0F10, which
  // still shares 0x0F00, so that mask of two runs is refused.
  const unsigned long low = mask & (~mask + 1);  // the lowest bit set
  const unsigned long run = mask + low;          // carries past the run, if it is one
  return (run & mask) == 0;
}

int bitsPerPixel(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = 0;
  // The last format listed for the depth wins. With none listed, 0 is returned, which visualFormat
  // refuses as fewer than 8 bits.
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) {
      bits = formats[i].bits_per_pixel;
    }
  }
  XFree(formats);
  return bits;
}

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
    // With a default depth of 8, TrueColor visuals of depths 24 and 32 rank 24 and 0, so the one
    // of depth 24 is taken; one of depth 8 would rank 25 and win. Rank 0 never beats best, so when
    // nothing ranks above it the default visual is returned.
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

PixelFormat visualFormat(Display* display, const Visual* visual, int depth) {
  const std::string where = std::string("display \"") + DisplayString(display) + "\"";
  if (visual->c_class != TrueColor) {
    throw StartupError("cannot show the frames on " + where + ": its visual is " + className(visual->c_class) +
                       " of depth " + std::to_string(depth) + ", not TrueColor");
  }
  const int bits = bitsPerPixel(display, depth);
  if (bits % 8 != 0 || bits < 8 || bits > 32 || !isChannelMask(visual->red_mask) ||
      !isChannelMask(visual->green_mask) || !isChannelMask(visual->blue_mask)) {
    throw StartupError("cannot show the frames on " + where + ": its TrueColor pixels (depth " + std::to_string(depth) +
                       ", " + std::to_string(bits) + " bits) are not laid out in whole bytes");
  }
  return {static_cast<std::uint32_t>(visual->red_mask), static_cast<std::uint32_t>(visual->green_mask),
          static_cast<std::uint32_t>(visual->blue_mask), bits / 8, ImageByteOrder(display) == MSBFirst};
}

}  // namespace zuk
