#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "frame_picture.h"

// A frame copied once into a pixmap on the X server, for servers that
// cannot share memory with the program (no MIT-SHM, or a remote display);
// shown by XCopyArea.
class PixmapPicture final : public FramePicture {
 public:
  // Uploads `width` by `height` pixels from `pixels`, rows of `rowBytes`.
  PixmapPicture(Display* display, Drawable screenOf, Visual* visual, int depth, const std::uint8_t* pixels,
                int width, int height, int rowBytes);

  void draw(Display* display, Drawable target, GC gc, int x, int y, unsigned width,
            unsigned height) const override;
  void release(Display* display) override;

 private:
  Pixmap pixmap_;
};
